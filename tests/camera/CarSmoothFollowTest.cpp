#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "camera/CarSmoothFollow.h"
#include "platform/scene/Time.h"
#include "tests/camera/EscenaCamara.h"

using namespace prueba_camara;

namespace {

constexpr float kAlturaInicial = 1.5f;  // the chase camera's own start height

class CarSmoothFollowTest : public EscenaCamara {
 protected:
  CarSmoothFollowTest() : coche(Coche()), camara(Camara()) {}

  Vector3 Objetivo() const { return coche.objetivo->transform().Position(); }
  Vector3 PosicionCamara() const { return camara->transform().Position(); }
  float RumboCamara() const { return Rumbo(camara->transform()); }
  void Girar(float rumbo) { coche.rb->SetRotation(math::Euler(0, rumbo, 0)); }

  CochePrueba coche;
  CarSmoothFollow* camara;
};

struct Asentado {
  float velocidad;       // m/s
  float multiplicador;   // m per m/s
  float rumbo;           // degrees
  float distancia;       // m behind the target, settled
};

// At rest the base distance; at 40 m/s (144 km/h) 5.8 m without nitro and 6.4 m with it.
TEST_F(CarSmoothFollowTest, SettlesBehindTheCarFurtherTheFasterItGoes) {
  const Asentado casos[] = {
      {0, 0.02f, 0, 5.0f},
      {40, 0.02f, 30, 5.8f},
      {40, 0.035f, 250, 6.4f},
  };
  for (const Asentado& caso : casos) {
    SCOPED_TRACE(caso.distancia);
    Girar(caso.rumbo);
    Frames(1);
    camara->SetMultiplicadorDistanciaCamara(caso.multiplicador);
    Lanzar(coche, caso.velocidad);
    Segundos(6);
    const Vector3 objetivo = Objetivo();
    const Vector3 c = PosicionCamara();
    EXPECT_NEAR(DistanciaHorizontal(c, objetivo), caso.distancia, 0.01f);
    EXPECT_NEAR(c.y, objetivo.y + kAlturaInicial, 0.01f);
    EXPECT_NEAR(math::DeltaAngle(caso.rumbo, RumboCamara()), 0, 0.1f);
    // Behind the car, looking at the target point.
    const Vector3 hacia_objetivo = math::Normalized(Vector3(objetivo.x - c.x, 0, objetivo.z - c.z));
    EXPECT_GT(glm::dot(hacia_objetivo, coche.objeto->transform().Forward()), 0.999f);
    EXPECT_GT(glm::dot(camara->transform().Forward(), math::Normalized(objetivo - c)), 0.9999f);
    Lanzar(coche, 0);
  }
}

// A heading that crosses north turns the camera the short way, never through the long arc.
TEST_F(CarSmoothFollowTest, TurnsTheShortWayWhenTheHeadingCrossesNorth) {
  struct Giro {
    float desde, hasta;
  };
  const Giro giros[] = {{350, 10}, {10, 350}, {300, 60}, {60, 300}, {180, 200}};
  for (const Giro& giro : giros) {
    SCOPED_TRACE(testing::Message() << giro.desde << " -> " << giro.hasta);
    Girar(giro.desde);
    Segundos(3);
    ASSERT_NEAR(math::DeltaAngle(giro.desde, RumboCamara()), 0, 0.1f);
    Girar(giro.hasta);
    const float arco = math::DeltaAngle(giro.desde, giro.hasta);
    for (int i = 0; i < 180; ++i) {
      Frames(1);
      const float recorrido = math::DeltaAngle(giro.desde, RumboCamara());
      ASSERT_GE(recorrido, std::min(0.0f, arco) - 0.1f) << "frame " << i;
      ASSERT_LE(recorrido, std::max(0.0f, arco) + 0.1f) << "frame " << i;
    }
    EXPECT_NEAR(math::DeltaAngle(giro.hasta, RumboCamara()), 0, 0.1f);
  }
}

TEST_F(CarSmoothFollowTest, AClearedTargetFreezesTheCameraWhateverTheCarDoes) {
  Segundos(3);
  camara->SetTarget(nullptr);
  const Vector3 posicion = PosicionCamara();
  const Quaternion rotacion = camara->transform().Rotation();
  Girar(120);
  Lanzar(coche, 30);
  Segundos(2);
  EXPECT_EQ(PosicionCamara(), posicion);
  EXPECT_EQ(camara->transform().Rotation(), rotacion);
}

TEST_F(CarSmoothFollowTest, ACarDestroyedWhileTheCameraLivesIsLetGoSafely) {
  Lanzar(coche, 20);
  Segundos(2);
  scene().Destroy(coche.objeto);
  Segundos(0.5);  // under the sanitizers, any read of the freed car fails here
  EXPECT_EQ(camara->target, nullptr);
  EXPECT_EQ(camara->rigidbody_target, nullptr);
  EXPECT_EQ(camara->script_efectos_coche_player, nullptr);
  const Vector3 posicion = PosicionCamara();
  Segundos(0.5);
  EXPECT_EQ(PosicionCamara(), posicion);
}

// What the controller writes each physics step while the car is high in the air.
TEST_F(CarSmoothFollowTest, PirouettesFreezeTheHeadingAndHoldTheTargetLevelWhileHeightAndDistanceEase) {
  Segundos(3);
  const float rumbo = RumboCamara();
  camara->SetSmoothRotacion(200);
  camara->SetHaciendoPiruetas(true);
  coche.rb->SetPosition(Vector3(0, 6, 0));
  Girar(90);
  camara->SetDistancia(8);
  Segundos(4);
  EXPECT_NEAR(math::DeltaAngle(rumbo, RumboCamara()), 0, 1e-3f);
  EXPECT_LT(math::Angle(coche.objetivo->transform().Rotation(), math::Identity()), 1e-2f);
  EXPECT_NEAR(PosicionCamara().y, Objetivo().y + kAlturaInicial, 0.01f);
  EXPECT_NEAR(DistanciaHorizontal(PosicionCamara(), Objetivo()), 8, 0.01f);

  camara->SetHaciendoPiruetas(false);
  camara->SetSmoothRotacion(kSmoothRotacion);
  Segundos(3);
  EXPECT_NEAR(math::DeltaAngle(90, RumboCamara()), 0, 0.1f);
}

// smooth_altura × frame time above 1 must not overshoot the height.
TEST_F(CarSmoothFollowTest, AHeightRateBeyondOneFramePutsTheCameraAtTheHeightAtOnce) {
  camara->smooth_altura = 100;
  Segundos(2);
  coche.rb->SetPosition(Vector3(0, 3, 0));
  Frames(1);
  EXPECT_FLOAT_EQ(PosicionCamara().y, Objetivo().y + kAlturaInicial);
}

// Paused frames last zero seconds. A smoothing already on its goal then ends with a NaN
// velocity, and the first step toward a new goal after the pause gives NaN. Neither the
// camera nor its distance may stay stuck or go nowhere when the car moves off again.
TEST_F(CarSmoothFollowTest, APauseKeepsTheCameraInPlaceAndItFollowsAgainAfterwards) {
  Segundos(4);
  // On the goal exactly, as a step that lands on it leaves the smoothing. The heading is
  // there already: the car stands at heading 0 and the camera right behind it.
  camara->distancia_modificable_por_velocidad = 5;
  camara->z_velocity = 0;
  ASSERT_EQ(RumboCamara(), 0);
  const Vector3 posicion = PosicionCamara();
  platform::Time::SetTimeScale(0);
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    ASSERT_EQ(camara->distancia_modificable_por_velocidad, 5) << "frame " << i;
    ASSERT_LT(glm::length(PosicionCamara() - posicion), 1e-4f) << "frame " << i;
  }
  platform::Time::SetTimeScale(1);
  Girar(20);
  Lanzar(coche, 40);
  // Long enough for a physics step, so the first frame after the pause sees the speed.
  engine_.Frame(platform::Time::FixedDeltaTime() * 1.5);
  ASSERT_TRUE(math::IsFinite(PosicionCamara()));
  Segundos(5);
  EXPECT_NEAR(DistanciaHorizontal(PosicionCamara(), Objetivo()), 5.8f, 0.01f);
  EXPECT_NEAR(math::DeltaAngle(20, RumboCamara()), 0, 0.1f);
}

// With the drift swing on, a drift at scoring speed leans the view 15° toward the drift.
TEST_F(CarSmoothFollowTest, TheDriftSwingLeansTheViewOnlyWhenOnAndDriftingAtScoringSpeed) {
  struct Caso {
    bool activado, derrape_puntuable, derecha;
    float giro;  // degrees from the car's heading
  };
  const Caso casos[] = {
      {true, true, true, 15},
      {true, true, false, -15},
      {true, false, true, 0},
      {false, true, true, 0},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(testing::Message() << caso.activado << caso.derrape_puntuable << caso.derecha);
    camara->activar_giro_camara_derape = caso.activado;
    coche.efectos->derrapando_velocidad_minima_puntuable = caso.derrape_puntuable;
    coche.efectos->derrapando_derecha = caso.derecha;
    Segundos(4);
    EXPECT_NEAR(math::DeltaAngle(Rumbo(coche.objeto->transform()), RumboCamara()), caso.giro, 0.1f);
  }
}

TEST(CarSmoothFollowSolo, WithoutTargetOrCarItDoesNothing) {
  platform::Engine engine;
  platform::Log::SetQuiet(true);
  auto* camara = engine.scene().CreateObject("CamaraExterior")->AddComponent<CarSmoothFollow>();
  camara->transform().SetPosition(Vector3(1, 2, 3));
  for (int i = 0; i < 10; ++i) engine.Frame(kFrame);
  EXPECT_EQ(camara->target, nullptr);
  EXPECT_EQ(camara->transform().Position(), Vector3(1, 2, 3));
  EXPECT_EQ(camara->distancia, 5);
  EXPECT_EQ(camara->altura, 1.5f);
}

}  // namespace
