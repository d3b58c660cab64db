// The police driver on the real police car, on a flat proving ground with a stand-in for
// the player (whose speed the test sets): it steers hard and lifts the throttle near the
// player, sees through what lies on layers 8 and 10 but not through a wall, and reappears
// only behind a moving player; its siren starts five seconds in and its lamps take turns.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

#include "ai/ControlCocheIAPolicia.h"
#include "ai/LucesPolicia.h"
#include "content/CochePolicia.h"
#include "content/sounds/Sounds.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/AudioSource.h"
#include "platform/store/Preferences.h"
#include "race/GestionarSalida.h"
#include "tests/ai/CircuitoIA.h"
#include "tests/state/EstadoGlobalGuardado.h"
#include "vehicle/ControlCochePlayer.h"

using platform::SceneObject;
using platform::Vector3;

namespace {

constexpr double kPaso = 0.02;  // one frame, one physics step
constexpr float kGrados = 3.14159265f / 180;

// A wall across the ground between the police at the origin and the player beyond z = 30.
struct Muro {
  int capa;
};

class PistaPolicia : public ::testing::Test {
 protected:
  PistaPolicia() {
    platform::Log::SetQuiet(true);
    platform::Input::Reset();
    platform::Preferences::Install(platform::PreferencesStore::InMemory());
    engine_.SetPhysics(std::make_unique<platform::PhysicsWorld>());
    RegisterSounds();
    CochePolicia::Registrar();
  }

  // The ground, the start gate (closed), the player's stand-in at `player` facing `rumbo`
  // degrees, perhaps a wall, and the police car at the origin facing +z, settled on its wheels.
  void Cargar(Vector3 player, float rumbo = 0, std::optional<Muro> muro = {}) {
    platform::Scenes::Register("PRUEBA_POLICIA", [=, this](platform::Scene& scene) {
      const circuito_ia::Pista pista = circuito_ia::PrepararPista(scene, player, rumbo);
      salida_ = pista.salida;
      player_ = pista.player->AddComponent<ControlCochePlayer>();
      if (muro) {
        SceneObject* o = scene.CreateObject("Muro");
        o->SetLayer(muro->capa);
        o->transform().SetPosition(Vector3(0, 5, 30));
        o->AddComponent<platform::BoxCollider>(Vector3(400, 10, 1));
      }
    });
    engine_.LoadScene("PRUEBA_POLICIA");
    Pasos(1);  // the gate closes itself on its first frame
    coche_ = engine_.scene().Instantiate(CochePolicia::kPlantilla, Vector3(0), platform::math::Identity());
    policia_ = coche_->GetComponent<ControlCocheIAPolicia>();
    rb_ = coche_->GetComponent<platform::RigidBody>();
    Segundos(1);
  }

  SceneObject* Player() { return &player_->object(); }
  void AbrirSalida() { salida_->salida_permitida = true; }
  void Pasos(int n) {
    for (int i = 0; i < n; ++i) engine_.Frame(kPaso);
  }
  void Segundos(double s) { Pasos(static_cast<int>(s / kPaso + 0.5)); }
  // The player drives on at `velocidad` along his heading for `s` seconds.
  void Conducir(float velocidad, double s) {
    player_->velocidad_rigidbody = velocidad;
    for (int i = 0; i < static_cast<int>(s / kPaso + 0.5); ++i) {
      Pasos(1);
      SceneObject* p = Player();
      p->transform().SetPosition(p->transform().Position() + p->transform().Forward() * (velocidad * static_cast<float>(kPaso)));
    }
  }
  float Par() const { return policia_->rueda_trasera_derecha->motor_torque; }
  Vector3 Posicion() const { return coche_->transform().Position(); }

  SceneObject* coche_ = nullptr;
  ControlCocheIAPolicia* policia_ = nullptr;
  platform::RigidBody* rb_ = nullptr;
  ControlCochePlayer* player_ = nullptr;

 private:
  EstadoGlobalGuardado estado_global_;
  platform::Engine engine_;
  GestionarSalida* salida_ = nullptr;
};

struct CasoCercania {
  float distancia;  // m to the player, 20 degrees right of the nose
  float velocidad;  // m/s
  float factor;     // steering factor
  float gas;        // throttle
};

TEST_F(PistaPolicia, NearThePlayerTheLockDoublesAtAnySpeedAndTheThrottleHalves) {
  const CasoCercania casos[] = {
      {5, 0, 2, 0.5f},    {5, 40, 2, 0.5f},     {9.5f, 30, 2, 0.5f},  {10.5f, 30, 0.6f, 0.5f},
      {10.5f, 0, 1, 0.5f}, {50, 15, 1, 0.5f},    {99, 30, 0.6f, 0.5f}, {101, 30, 0.6f, 1},
      {300, 0, 1, 1},
  };
  for (const CasoCercania& caso : casos) {
    SCOPED_TRACE(testing::Message() << caso.distancia << " m at " << caso.velocidad << " m/s");
    Cargar(Vector3(std::sin(20 * kGrados), 0, std::cos(20 * kGrados)) * caso.distancia);
    EXPECT_NEAR(policia_->GetDistanciaAlPlayer(), caso.distancia, 0.2f) << "refreshed every half second";
    EXPECT_EQ(Par(), 0.0f) << "no throttle behind the closed gate";
    AbrirSalida();
    rb_->SetVelocity(Vector3(0, 0, caso.velocidad));
    Pasos(1);
    const float giro = policia_->input_giro;  // the wheels take it on the next step
    EXPECT_NEAR(giro, std::sin(20 * kGrados), 0.02f);
    rb_->SetVelocity(Vector3(0, 0, caso.velocidad));
    Pasos(1);
    EXPECT_FLOAT_EQ(policia_->giro_maximo, caso.factor);
    EXPECT_NEAR(policia_->rueda_delantera_izquierda->steer_angle, 24 * giro * caso.factor, 1e-3f);
    EXPECT_EQ(policia_->rueda_delantera_derecha->steer_angle, policia_->rueda_delantera_izquierda->steer_angle);
    const float relacion = policia_->array_marchas[static_cast<size_t>(policia_->marcha_actual)];
    EXPECT_FLOAT_EQ(Par(), CochePolicia::kEngineTorque / relacion * caso.gas);
    EXPECT_EQ(rb_->Drag(), std::max(caso.velocidad / CochePolicia::kDivisorDrag, 0.1f)) << "never brakes, only drag";
  }
}

struct CasoVista {
  std::optional<Muro> muro;
  bool ve;
};

// A police car that cannot see the player at the start has lost him on the spot: it waits
// with the throttle off. One that sees him drives at him.
// Held still near the player (here by a wall on layer 8, which hides nothing), the car
// pushes for 4 s, lifts off for 3 so that a player it pins can get away, then pushes again.
TEST_F(PistaPolicia, StuckNearThePlayerItLiftsOffAWhileAndThenPushesAgain) {
  Cargar(Vector3(0, 0, 34), 0, Muro{8});
  coche_->transform().SetPosition(Vector3(0, 0.5f, 27));
  AbrirSalida();
  Segundos(4);
  EXPECT_GT(Par(), 0) << "pushing against the wall";
  EXPECT_LT(policia_->velocidad_rigidbody, 0.3f);
  Segundos(1);
  EXPECT_EQ(Par(), 0) << "let go after 4 s stuck";
  Segundos(2);
  EXPECT_EQ(Par(), 0);
  Segundos(1);
  EXPECT_GT(Par(), 0) << "pushing again after 3 s";
}

TEST_F(PistaPolicia, OnlyAWallOnAnotherLayerThan8Or10HidesThePlayer) {
  const CasoVista casos[] = {{{}, true}, {Muro{0}, false}, {Muro{3}, false}, {Muro{8}, true}, {Muro{10}, true}};
  for (const CasoVista& caso : casos) {
    SCOPED_TRACE(testing::Message() << "wall on layer " << (caso.muro ? caso.muro->capa : -1));
    Cargar(Vector3(0, 0, 60), 0, caso.muro);
    EXPECT_EQ(policia_->CanSeeTarget(Player()->transform()), caso.ve);
    AbrirSalida();
    Pasos(2);
    EXPECT_EQ(Par() > 0, caso.ve);
    EXPECT_EQ(policia_->teletransportando, !caso.ve);
    Segundos(1);
    EXPECT_EQ(Posicion().z > 1, caso.ve) << "it drives at the player it sees";
  }
}

struct CasoReaparicion {
  const char* nombre;
  float velocidad;    // m/s, the player's, along his heading
  float rumbo_final;  // degrees the player faces when the wait ends
  bool reaparece;
};

// The player starts at (0, 0, 80) behind a wall, driving along +x, and the police loses him
// at the start: two seconds later it is put where he was then, if that is behind him.
TEST_F(PistaPolicia, ReappearsOnlyBehindAPlayerDrivingOnFasterThan10MetresASecond) {
  const CasoReaparicion casos[] = {
      {"standing still", 0, 90, false},
      {"crawling at 10 m/s", 10, 90, false},
      {"driving on at 20 m/s", 20, 90, true},
      {"turned back at 20 m/s", 20, -90, false},
  };
  const Vector3 salida(0, 0, 80);
  for (const CasoReaparicion& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    Cargar(salida, 90, Muro{0});
    const Vector3 espera = Posicion();
    AbrirSalida();
    Conducir(caso.velocidad, 1.5);
    ASSERT_TRUE(policia_->teletransportando);
    Player()->transform().SetRotation(platform::math::Euler(0, caso.rumbo_final, 0));
    EXPECT_LT(glm::length(policia_->pos_teletransporte - salida), 0.01f) << "where the player was when it lost him";
    Conducir(caso.velocidad, 0.6);
    const Vector3 en = Posicion();
    if (caso.reaparece) {
      EXPECT_LT(glm::length(Vector3(en.x - salida.x, 0, en.z - salida.z)), 1.0f);
      continue;
    }
    EXPECT_LT(glm::length(en - espera), 0.5f) << "it stays where it waited";
    if (caso.velocidad > 10) continue;
    Conducir(caso.velocidad, 6);
    EXPECT_LT(glm::length(Posicion() - espera), 0.5f) << "a slow player is never rejoined";
  }
}

TEST_F(PistaPolicia, TheSirenSoundsFiveSecondsInAndTheLampsTakeTurns) {
  Cargar(Vector3(0, 0, 60));  // one second in
  platform::AudioSource* sirena = policia_->sonido_sirena;
  ASSERT_NE(sirena, nullptr);
  EXPECT_TRUE(sirena->IsPlaying()) << "it loops muted from the start";
  Segundos(3.9);
  EXPECT_TRUE(sirena->Mute());
  Segundos(0.2);
  EXPECT_FALSE(sirena->Mute());
  EXPECT_TRUE(sirena->IsPlaying());

  auto* luces = coche_->GetComponent<LucesPolicia>();
  ASSERT_NE(luces, nullptr);
  for (int turno = 0; turno < 3; ++turno) {
    const bool roja = luces->RojaEncendida();
    EXPECT_NE(luces->luz_roja->ActiveSelf(), luces->luz_azul->ActiveSelf());
    EXPECT_EQ(luces->luz_roja->ActiveSelf(), roja);
    Segundos(luces->periodo);
    EXPECT_NE(luces->RojaEncendida(), roja);
  }
}

}  // namespace
