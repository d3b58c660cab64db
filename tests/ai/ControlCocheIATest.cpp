// The racing AI driver on the real AI car: it follows its route on its lane to the finish,
// brakes only where and when a braking point says, turns round for a target behind it,
// changes gear by speed, recovers when stuck out of the player's sight, and its pace
// follows its engine torque.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/ai/CircuitoIA.h"

using namespace circuito_ia;

namespace {

constexpr float kLejos = 3000;  // a waypoint beyond anything a test drives to

float Rumbo(const SceneObject* o) {
  const Vector3 f = o->transform().Forward();
  return std::atan2(f.x, f.z) * 180.0f / 3.14159265f;
}

TEST_F(CircuitoIA, DrivesAStraightAndABendToTheFinishThenRollsOut) {
  Cargar({{{0, 0, 80}},
          {{0, 0, 200}, true, TipoFrenada::intensa},
          {{40, 0, 280}, true, TipoFrenada::media},
          {{120, 0, 320}},
          {{220, 0, 330}}});
  Rival c = CocheAsentado();
  AbrirSalida();
  float x_max_recta = 0;
  for (int i = 0; i < 60 * 50 && !c.control->CarreraFinalizada(); ++i) {
    Pasos(1);
    if (c.objeto->transform().Position().z < 150) x_max_recta = std::max(x_max_recta, std::fabs(c.objeto->transform().Position().x));
  }
  ASSERT_TRUE(c.control->CarreraFinalizada());
  const Vector3 meta = waypoints_.back()->transform().Position();
  EXPECT_LT(platform::math::Magnitude(c.objeto->transform().Position() - meta), 31.0f);
  EXPECT_LT(x_max_recta, 0.5f) << "lane 0 runs on the waypoints";
  EXPECT_GT(Rumbo(c.objeto), 45.0f) << "it took the bend toward +x";
  const float v = c.control->GetVelocidadRigidbody();
  ASSERT_GT(v, 10.0f);
  Pasos(1);
  EXPECT_FLOAT_EQ(c.rb->Drag(), 1.0f);
  for (auto* rueda : c.Ruedas()) EXPECT_EQ(rueda->motor_torque, 0.0f);
  Segundos(2);
  EXPECT_LT(c.control->GetVelocidadRigidbody(), v * 0.3f) << "it rolls out under drag 1";
}

struct CasoFrenada {
  float velocidad;    // m/s, straight at the waypoint
  float distancia;    // m from the car to its lane target
  bool punto_frenada;
  TipoFrenada tipo;
  bool frena;
  float drag;         // after the step
};

TEST_F(CircuitoIA, BrakesOnlyAtABrakingPointWhenFastAndNearEnough) {
  const CasoFrenada casos[] = {
      {25, 20, true, TipoFrenada::intensa, false, 0.1f},  // too slow to brake (drag at its floor)
      {35, 34, true, TipoFrenada::intensa, true, 1.0f},
      {35, 34, true, TipoFrenada::media, true, 0.75f},
      {35, 34, true, TipoFrenada::leve, true, 0.5f},
      {35, 36, true, TipoFrenada::intensa, false, 35.0f / 340},  // still beyond its speed in metres
      {35, 34, false, TipoFrenada::intensa, false, 35.0f / 340},  // no braking point
      {30, 29, true, TipoFrenada::leve, true, 0.5f},               // exactly the minimum speed
      {60, 59, true, TipoFrenada::media, true, 0.75f},
  };
  for (const CasoFrenada& caso : casos) {
    SCOPED_TRACE(testing::Message() << caso.velocidad << " m/s at " << caso.distancia << " m");
    Cargar({{{0, 0, caso.distancia}, caso.punto_frenada, caso.tipo}, {{0, 0, kLejos}}});
    Rival c = CocheAsentado();
    for (auto* rueda : c.Ruedas()) ASSERT_EQ(rueda->motor_torque, 0.0f) << "the gate holds it";
    c.control->distancia_minima_punto = 1;  // keep the braking waypoint as the target
    AbrirSalida();
    c.rb->SetVelocity(Vector3(0, 0, caso.velocidad));
    Pasos(1);
    EXPECT_EQ(c.control->estado_coche, caso.frena ? TipoEstadoCoche::frenando : TipoEstadoCoche::acelerando);
    for (auto* rueda : c.Ruedas()) {
      EXPECT_NEAR(rueda->brake_torque, caso.frena ? caso.velocidad * 100 + 5000 : 0, 1.0f);
      EXPECT_EQ(rueda->motor_torque > 0, !caso.frena);
    }
    EXPECT_NEAR(c.rb->Drag(), caso.drag, 1e-4f);
  }
}

TEST_F(CircuitoIA, ATargetBehindTurnsTheCarRoundOnFullThrottle) {
  Cargar({{{0, 0, -60}}, {{0, 0, -kLejos}}});
  Rival c = CocheAsentado();
  AbrirSalida();
  Pasos(2);  // the wheels take the first step's decision on the next
  EXPECT_EQ(c.control->input_giro, 2.0f);
  EXPECT_EQ(c.control->estado_coche, TipoEstadoCoche::acelerando);
  EXPECT_FLOAT_EQ(c.control->rueda_delantera_izquierda->steer_angle, 2.0f * 24) << "twice the lock at a standstill";
  EXPECT_EQ(c.control->rueda_delantera_derecha->steer_angle, c.control->rueda_delantera_izquierda->steer_angle);
  for (auto* rueda : c.Ruedas()) EXPECT_FLOAT_EQ(rueda->motor_torque, 3000 / 2.0f);
  Segundos(8);
  EXPECT_LE(std::fabs(c.control->input_giro), 1.0f) << "the target came round ahead";
  EXPECT_GT(std::fabs(Rumbo(c.objeto)), 150.0f);
}

struct CasoMarcha {
  float km_h;
  int marcha;
};

TEST_F(CircuitoIA, TheGearFollowsTheSpeedAndPicksTheTorque) {
  const CasoMarcha casos[] = {{0, 0},   {79.9f, 0},  {80.1f, 1},  {109.9f, 1}, {110.1f, 2}, {150.1f, 4},
                              {169.9f, 4}, {170.1f, 5}, {189.9f, 5}, {190.1f, 6}, {260, 6}};
  Cargar({{{0, 0, kLejos}}, {{0, 0, 2 * kLejos}}});
  Rival c = CocheAsentado();
  AbrirSalida();
  for (const CasoMarcha& caso : casos) {
    SCOPED_TRACE(testing::Message() << caso.km_h << " km/h");
    c.rb->SetVelocity(Vector3(0, 0, caso.km_h / 3.6f));
    Pasos(1);
    EXPECT_EQ(c.control->marcha_actual, caso.marcha);
    c.rb->SetVelocity(Vector3(0, 0, caso.km_h / 3.6f));
    Pasos(1);
    EXPECT_FLOAT_EQ(c.control->rueda_trasera_derecha->motor_torque, 3000 / c.control->array_marchas[caso.marcha]);
  }
  EXPECT_EQ(c.control->array_marchas.size(), 7u);
}

TEST_F(CircuitoIA, DragFollowsSpeedOverTheDivisorWithAFloor) {
  Cargar({{{0, 0, kLejos}}, {{0, 0, 2 * kLejos}}});
  Rival c = CocheAsentado();
  c.control->SetDivisorDrag(200);
  Pasos(1);
  EXPECT_FLOAT_EQ(c.rb->Drag(), 0.1f) << "at rest";
  c.rb->SetVelocity(Vector3(0, 0, 50));
  Pasos(1);
  EXPECT_NEAR(c.rb->Drag(), 50.0f / 200, 1e-3f);
}

struct CasoCarril {
  int carril;
  Vector3 local;  // in the waypoint's frame
};

TEST_F(CircuitoIA, LanesLieAcrossTheWaypointsRoadAndTheCarKeepsToItsOwn) {
  // The first waypoint looks along +x: its left is +z.
  Cargar({{{10, 0, 20}}, {{110, 0, 20}}, {{410, 0, 20}}});
  Rival c = Coche(Vector3(-60, 0, 20), 90);
  const CasoCarril casos[] = {{0, {0, 0, 0}}, {1, {-2, 0, 0}}, {2, {2, 0, 0}}, {3, {-4, 0, 0}}, {4, {4, 0, 0}}};
  for (const CasoCarril& caso : casos) {
    const Vector3 p = c.control->GetCarrilWaypoint(caso.carril);
    EXPECT_NEAR(p.x, 10, 1e-4f);
    EXPECT_NEAR(p.z, 20 - caso.local.x, 1e-4f) << "lane " << caso.carril;
  }
  EXPECT_EQ(c.control->GetCarrilWaypoint(5), Vector3(0));
  EXPECT_EQ(c.control->GetCarrilWaypoint(-1), Vector3(0));

  // On a straight along +z the car drifts toward its lane: left is -x, the outer lanes further.
  float x[5] = {};
  for (const CasoCarril& caso : casos) {
    Cargar({{{0, 0, 100}}, {{0, 0, 200}}, {{0, 0, 300}}, {{0, 0, 400}}, {{0, 0, kLejos}}});
    Rival coche = CocheAsentado();
    coche.control->SetCarril(caso.carril);
    AbrirSalida();
    for (int i = 0; i < 40 * 50 && coche.objeto->transform().Position().z < 250; ++i) Pasos(1);
    x[caso.carril] = coche.objeto->transform().Position().x;
  }
  EXPECT_NEAR(x[0], 0, 0.05f);
  EXPECT_LT(x[3], x[1]);
  EXPECT_LT(x[1], -0.1f);
  EXPECT_GT(x[2], 0.1f);
  EXPECT_LT(x[2], x[4]);
}

struct CasoAtasco {
  Vector3 player;
  float rumbo_player;
  bool salta;
};

TEST_F(CircuitoIA, AStuckCarJumpsToItsLaneOnlyFarFromThePlayerAndOutOfItsSight) {
  const CasoAtasco casos[] = {
      {{0, 0, 400}, 0, true},     // 400 m off, looking away from the target
      {{0, 0, 400}, 180, false},  // looking at it
      {{0, 0, 150}, 0, false},    // too near
  };
  for (const CasoAtasco& caso : casos) {
    SCOPED_TRACE(testing::Message() << "player at " << caso.player.z << " heading " << caso.rumbo_player);
    // The first waypoint looks along +x; the car faces +z, engineless, so it never moves.
    Cargar({{{0, 0, 100}}, {{200, 0, 100}}, {{200, 0, kLejos}}}, caso.player, caso.rumbo_player);
    Rival c = CocheAsentado();
    c.control->SetCarril(1);
    c.control->SetEngineTorque(0);
    AbrirSalida();
    const Vector3 inicio = c.objeto->transform().Position();
    Segundos(3.9);
    EXPECT_LT(platform::math::Magnitude(c.objeto->transform().Position() - inicio), 0.05f) << "not stuck long enough";
    Segundos(0.2);
    const Vector3 p = c.objeto->transform().Position();
    if (caso.salta) {
      EXPECT_NEAR(p.x, 0, 0.05f);
      EXPECT_NEAR(p.z, 102, 0.05f) << "lane 1 is two to the waypoint's left";
      EXPECT_GT(c.objeto->transform().Forward().x, 0.99f) << "facing along the waypoint";
      EXPECT_LT(c.control->tiempo_parado, 0.5f) << "the count starts again";
    } else {
      EXPECT_LT(platform::math::Magnitude(p - inicio), 0.05f);
      EXPECT_GT(c.control->tiempo_parado, 4.0f);
    }
  }
}

// A car pinned against a wall still creeps forward; at walking pace it is as stuck as a
// car standing still.
TEST_F(CircuitoIA, ACarCreepingAtWalkingPaceCountsAsStuck) {
  Cargar({{{0, 0, 100}}, {{200, 0, 100}}, {{200, 0, kLejos}}}, Vector3(0, 0, 400));
  Rival c = CocheAsentado();
  c.control->SetCarril(1);
  c.control->SetEngineTorque(0);
  AbrirSalida();
  auto empujar = [&](double segundos) {
    for (double t = 0; t < segundos && c.objeto->transform().Position().z < 50; t += kPaso) {
      c.rb->SetVelocity(Vector3(0, 0, 1.5f));
      Pasos(1);
    }
  };
  empujar(3.9);
  EXPECT_LT(c.objeto->transform().Position().z, 10) << "not stuck long enough";
  empujar(0.3);
  EXPECT_NEAR(c.objeto->transform().Position().z, 102, 0.05f) << "put on its lane";
}

TEST_F(CircuitoIA, MoreEngineTorqueFinishesTheRouteSooner) {
  double tiempos[2] = {};
  const int pares[2] = {2000, 4000};
  for (int i = 0; i < 2; ++i) {
    Cargar({{{0, 0, 150}}, {{0, 0, 300}}, {{0, 0, 450}}});
    Rival c = CocheAsentado();
    c.control->SetEngineTorque(pares[i]);
    AbrirSalida();
    const double salida = Tiempo();
    for (int k = 0; k < 60 * 50 && !c.control->CarreraFinalizada(); ++k) Pasos(1);
    ASSERT_TRUE(c.control->CarreraFinalizada());
    tiempos[i] = Tiempo() - salida;
  }
  EXPECT_LT(tiempos[1], tiempos[0] * 0.9) << tiempos[1] << " s against " << tiempos[0] << " s";
}

TEST_F(CircuitoIA, DetailedWheelsShowOnlyNearThePlayer) {
  Cargar({{{0, 0, kLejos}}, {{0, 0, 2 * kLejos}}}, Vector3(0, 0, 20));
  Rival c = CocheAsentado();
  EXPECT_TRUE(c.control->ruedas_alta_calidad->ActiveSelf());
  EXPECT_FALSE(c.control->ruedas_baja_calidad->ActiveSelf());
  Player()->transform().SetPosition(Vector3(0, 0, 40));
  Segundos(0.55);
  EXPECT_FALSE(c.control->ruedas_alta_calidad->ActiveSelf());
  EXPECT_TRUE(c.control->ruedas_baja_calidad->ActiveSelf());
}

}  // namespace
