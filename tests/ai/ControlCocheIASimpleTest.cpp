// City traffic on a test loop: a block fills its spawn point with a traffic car that drives
// the loop at its constant speed and height, stops for five seconds when hit, freezes while
// the game is paused, spins its wheels and shows its body only near the player, and its
// block is switched off and on again by the distance to the player.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ai/BloqueIA.h"
#include "ai/ControlCocheIASimple.h"
#include "ai/GestionIA.h"
#include "ai/Waypoint.h"
#include "content/CochesTrafico.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

using platform::SceneObject;
using platform::Time;
using platform::Vector3;

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr float kLargo = 200, kAncho = 100;  // the loop: a rectangle, driven clockwise from its south-west corner
constexpr float kVuelta = 2 * (kLargo + kAncho);

// What the player's collision code does with a traffic car: it knows it by its tag and
// stops it by the message.
class ParaElTrafico : public platform::Component {
 public:
  int golpes = 0;
  void OnCollisionEnter(const platform::Collision& choque) override {
    if (!choque.object || !choque.object->CompareTag(CochesTrafico::kTag)) return;
    ++golpes;
    choque.object->SendMessage(ControlCocheIASimple::kMensajeParar);
  }
};

class ControlCocheIASimpleTest : public ::testing::Test {
 protected:
  ControlCocheIASimpleTest() {
    platform::Log::SetQuiet(true);
    CochesTrafico::Registrar();
    platform::Scenes::Register("PRUEBA_TRAFICO", [this](platform::Scene& scene) {
      platform::Engine::Current().SetPhysics(std::make_unique<platform::PhysicsWorld>());
      player = scene.CreateObject("Player");
      player->SetTag("Player");
      player->transform().SetPosition(lejos);
      const Vector3 esquinas[] = {{0, 0.12f, 0}, {0, 0.12f, kAncho}, {kLargo, 0.12f, kAncho}, {kLargo, 0.12f, 0}};
      SceneObject* interruptor = scene.CreateObject("Trafico");
      bloque = scene.CreateObject("Bloque", interruptor);
      for (const Vector3& p : esquinas) {
        SceneObject* o = scene.CreateObject("Waypoint", bloque);
        o->transform().SetPosition(p);
        ruta.push_back(o->AddComponent<Waypoint>());
      }
      for (size_t i = 0; i < ruta.size(); ++i) ruta[i]->next = ruta[(i + 1) % ruta.size()];
      script = bloque->AddComponent<BloqueIA>();
      script->array_prefab_coches_ia = {CochesTrafico::kPlantillas[0]};
      script->array_puntos_instanciar_coches_ia = {&ruta[0]->transform()};
      script->contenedor_coches_ia = &scene.CreateObject("CochesIA", bloque)->transform();
      gestion = interruptor->AddComponent<GestionIA>();
      gestion->bloque_ia_ciudad = bloque;
    });
  }
  ~ControlCocheIASimpleTest() override { Time::SetTimeScale(1); }

  void Cargar() {
    engine.LoadScene("PRUEBA_TRAFICO");
    engine.Frame(kFrame);
    coche = script->GetCocheIA(0);
    control = coche ? coche->GetComponent<ControlCocheIASimple>() : nullptr;
  }
  void Durante(double segundos) {
    for (int i = 0; i < static_cast<int>(segundos / kFrame + 0.5); ++i) engine.Frame(kFrame);
  }
  Vector3 En() const { return coche->transform().Position(); }

  platform::Engine engine;
  // Beyond the distances the car looks at wherever it is on the loop, within the block's switch.
  Vector3 lejos{300, 0, -300};
  SceneObject* player = nullptr;
  SceneObject* bloque = nullptr;
  BloqueIA* script = nullptr;
  GestionIA* gestion = nullptr;
  std::vector<Waypoint*> ruta;
  SceneObject* coche = nullptr;
  ControlCocheIASimple* control = nullptr;
};

TEST_F(ControlCocheIASimpleTest, ASpawnedCarTargetsItsSpawnPointAndMovesOnToItsSuccessorInItsFirstFrame) {
  Cargar();
  ASSERT_EQ(script->GetNumeroCochesIA(), 1);
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(script->array_scripts_coches_ia[0], control);
  EXPECT_EQ(script->GetCocheIA(1), nullptr);
  EXPECT_EQ(coche->Tag(), "PlayerIASimple");
  EXPECT_EQ(coche->transform().Parent(), script->contenedor_coches_ia);
  EXPECT_EQ(control->active_waypoint.get(), ruta[0]) << "spawned in the block's first frame, it waits for its own";
  EXPECT_EQ(En().x, 0);
  EXPECT_EQ(En().z, 0);
  EXPECT_FLOAT_EQ(En().y, ControlCocheIASimple::kAltura) << "lifted to its own height before its first frame";
  EXPECT_NEAR(coche->transform().Forward().z, 1, 1e-5f) << "with the spawn point's facing, toward its successor";
  engine.Frame(kFrame);
  EXPECT_EQ(control->active_waypoint.get(), ruta[1]) << "already within 5 m of its spawn point";
  EXPECT_NEAR(En().z, 5 * kFrame, 1e-4) << "one frame of driving at 5 m/s";
  EXPECT_EQ(En().x, 0);
}

// The car drives the whole loop at 5 m/s on its own height and comes back to the start. It
// turns a little inside each corner and takes the start as reached 5 m before it, so its lap
// is a few metres short of the loop's length.
TEST_F(ControlCocheIASimpleTest, ItCirclesItsLoopAtConstantSpeedAndHeightAndComesBackToTheStart) {
  Cargar();
  ASSERT_NE(control, nullptr);
  engine.Frame(kFrame);
  Vector3 antes = En();
  double vuelta = -1;
  const Waypoint* objetivo = control->active_waypoint.get();
  for (int f = 1; f < 60 * 200 && vuelta < 0; ++f) {
    engine.Frame(kFrame);
    const Vector3 ahora = En();
    ASSERT_NEAR(glm::length(ahora - antes), 5 * kFrame, 1e-4) << "frame " << f;
    ASSERT_FLOAT_EQ(ahora.y, ControlCocheIASimple::kAltura);
    ASSERT_NEAR(coche->transform().Up().y, 1, 1e-5f) << "only ever turned about the vertical";
    const bool en_el_lazo = ahora.x > -3 && ahora.x < kLargo + 3 && ahora.z > -3 && ahora.z < kAncho + 3 &&
                            !(ahora.x > 3 && ahora.x < kLargo - 3 && ahora.z > 3 && ahora.z < kAncho - 3);
    ASSERT_TRUE(en_el_lazo) << "frame " << f << " at " << ahora.x << ", " << ahora.z;
    if (objetivo != ruta[1] && control->active_waypoint.get() == ruta[1]) vuelta = f * kFrame;
    objetivo = control->active_waypoint.get();
    antes = ahora;
  }
  ASSERT_GT(vuelta, 0) << "back at the start";
  EXPECT_LE(vuelta, kVuelta / 5 + 2 * kFrame);
  EXPECT_GE(vuelta, (kVuelta - 4 * 5) / 5) << "no more than 5 m saved per corner";
}

// A body thrown at a traffic car meets its collider, sees its tag and stops it with the message.
TEST_F(ControlCocheIASimpleTest, ADynamicCarThatHitsATrafficCarSeesItsTagAndStopsIt) {
  Cargar();
  ASSERT_NE(control, nullptr);
  engine.Frame(kFrame);
  SceneObject* bala = engine.scene().CreateObject("Bala");
  bala->transform().SetPosition(En() + Vector3(0, 0.5f, 12));
  bala->AddComponent<platform::BoxCollider>(Vector3(1));
  auto* cuerpo = bala->AddComponent<platform::RigidBody>(1200.0f);
  cuerpo->SetUseGravity(false);
  cuerpo->SetVelocity(Vector3(0, 0, -10));
  auto* golpes = bala->AddComponent<ParaElTrafico>();
  for (int f = 0; f < 120 && !control->parar; ++f) engine.Frame(kFrame);
  EXPECT_EQ(golpes->golpes, 1);
  EXPECT_TRUE(control->parar);
  EXPECT_NEAR(En().y, ControlCocheIASimple::kAltura, 1e-5f) << "not pushed by the hit";
}

// A hit stops the car for exactly five seconds of game time, by the call or by the message
// the player's collision code sends; of two hits the first to end releases it.
TEST_F(ControlCocheIASimpleTest, AHitStopsTheCarForFiveSecondsAndTheFirstOfSeveralStopsToEndReleasesIt) {
  Cargar();
  ASSERT_NE(control, nullptr);
  Durante(1);
  for (bool por_mensaje : {false, true}) {
    SCOPED_TRACE(por_mensaje ? "message" : "call");
    const double golpe = Time::GameTime();
    if (por_mensaje) {
      EXPECT_TRUE(coche->SendMessage(ControlCocheIASimple::kMensajeParar));
    } else {
      control->SetParar();
    }
    const Vector3 parado = En();
    Durante(2);
    control->SetParar();
    while (Time::GameTime() + 1e-9 < golpe + ControlCocheIASimple::kTiempoParado) {
      EXPECT_TRUE(control->parar);
      engine.Frame(kFrame);
      if (control->parar) {
        EXPECT_EQ(En(), parado);
      }
    }
    EXPECT_FALSE(control->parar) << "released five seconds after the first hit";
    engine.Frame(kFrame);
    EXPECT_NEAR(glm::length(En() - parado), 5 * kFrame, 1e-4);
    Durante(3.5);  // the second hit's stop ends on its own
  }
}

// Switching the block off stops the car's timed stop with it; it drives on when the block
// comes back instead of standing there for good.
TEST_F(ControlCocheIASimpleTest, ACarSwitchedOffWhileStoppedDrivesOnWhenSwitchedBackOn) {
  Cargar();
  ASSERT_NE(control, nullptr);
  gestion->SetEnabled(false);
  control->SetParar();
  bloque->SetActive(false);
  Durante(6);
  bloque->SetActive(true);
  const Vector3 antes = En();
  engine.Frame(kFrame);
  EXPECT_FALSE(control->parar);
  EXPECT_NEAR(glm::length(En() - antes), 5 * kFrame, 1e-4);
}

TEST_F(ControlCocheIASimpleTest, APausedGameFreezesTheTrafficWhileItsFramesStillRun) {
  lejos = Vector3(0, 0, 15);
  Cargar();
  ASSERT_NE(control, nullptr);
  Durante(0.5);
  const Vector3 antes = En();
  const platform::Quaternion giro = coche->transform().Rotation(), rueda = control->ruedas_delanteras->transform().LocalRotation();
  Time::SetTimeScale(0);
  Durante(2);
  EXPECT_EQ(En(), antes);
  EXPECT_EQ(coche->transform().Rotation(), giro);
  EXPECT_EQ(control->ruedas_delanteras->transform().LocalRotation(), rueda);
  Time::SetTimeScale(1);
  engine.Frame(kFrame);
  EXPECT_NEAR(glm::length(En() - antes), 5 * kFrame, 1e-4);
}

// Wheels spin only within 20 m of the player (the rear pair as the front), and the body
// shows only within 200 m.
TEST_F(ControlCocheIASimpleTest, WheelsSpinWithin20MetresOfThePlayerAndTheBodyShowsWithin200) {
  struct Caso {
    float distancia;
    bool giran, visible;
  };
  constexpr Caso kCasos[] = {{5, true, true},      {19.5f, true, true},   {20.5f, false, true},
                             {150, false, true},   {199.5f, false, true}, {200.5f, false, false},
                             {450, false, false},  {10, true, true}};
  Cargar();
  ASSERT_NE(control, nullptr);
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.distancia);
    const platform::Quaternion antes = control->ruedas_delanteras->transform().LocalRotation();
    // Beside the car, across its way, so the frame's drive leaves the distance as it is.
    player->transform().SetPosition(En() + coche->transform().Right() * c.distancia);
    engine.Frame(kFrame);
    EXPECT_NEAR(control->distancia_al_player, c.distancia, 0.01f);
    const platform::Quaternion ahora = control->ruedas_delanteras->transform().LocalRotation();
    EXPECT_EQ(ahora != antes, c.giran);
    if (c.giran) {
      EXPECT_NEAR(platform::math::Angle(antes, ahora), ControlCocheIASimple::kGiroRuedas * kFrame, 0.05f);
    }
    EXPECT_NEAR(platform::math::Angle(control->ruedas_traseras->transform().LocalRotation(), ahora), 0, 0.01f);
    EXPECT_EQ(control->mesh->ActiveSelf(), c.visible);
  }
}

// Checked once a second: a block 601 m away goes off within a second, and on again within a
// second of the player coming within 600 m; its car waits where it was meanwhile.
TEST_F(ControlCocheIASimpleTest, TheDistanceSwitchTurnsTheBlockOffBeyond600MetresAndOnWithin) {
  lejos = Vector3(0, 0, 300);
  Cargar();
  ASSERT_NE(control, nullptr);
  EXPECT_TRUE(bloque->ActiveSelf());
  const Vector3 bloque_en = bloque->transform().Position();
  struct Paso {
    float distancia;
    bool activo;
  };
  for (const Paso& p : {Paso{601, false}, Paso{599, true}, Paso{650, false}, Paso{600, true}}) {
    SCOPED_TRACE(p.distancia);
    player->transform().SetPosition(bloque_en + Vector3(0, 0, p.distancia));
    const double desde = Time::GameTime();
    while (bloque->ActiveSelf() != p.activo && Time::GameTime() < desde + 2) engine.Frame(kFrame);
    EXPECT_EQ(bloque->ActiveSelf(), p.activo);
    EXPECT_LE(Time::GameTime() - desde, GestionIA::kPeriodo + kFrame + 1e-9);
    const Vector3 coche_en = En();
    Durante(1.5);
    EXPECT_EQ(bloque->ActiveSelf(), p.activo) << "and it stays so";
    if (!p.activo) {
      EXPECT_EQ(En(), coche_en) << "a car of a block switched off stands where it was";
    }
  }
}

}  // namespace
