#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "platform/scene/Time.h"
#include "vehicle/Colisionador.h"
#include "tests/vehicle/CocheDePrueba.h"

using namespace prueba;
using platform::Vector3;

namespace {

constexpr float kCaraObstaculo = 10.0f;  // z of the obstacle's face toward the car
constexpr float kAltura = 20.0f;          // flights happen well above the ground

class ColisionadorTest : public PistaDePruebas {
 protected:
  // A block whose near face is at z = kCaraObstaculo, centred on the car's line at `altura`.
  SceneObject* Obstaculo(const std::string& tag, float altura = kAltura) {
    return Caja("Obstaculo" + tag, Vector3(0, altura, kCaraObstaculo + 1), Vector3(10, 6, 2), tag);
  }
  // A gravity-free car with no controller (so no drag of its own) flying at exactly
  // `velocidad` m/s into the block: the hit's relative speed is that number to the bit.
  Coche Lanzar(float velocidad) {
    Coche c = CrearCoche(Vector3(0, kAltura, kCaraObstaculo - 2.5f), {.control = false, .gravedad = false});
    c.rb->SetVelocity(Vector3(0, 0, velocidad));
    return c;
  }
  // Frames until the car has touched the block (its speed collapses), at most one second.
  void HastaElChoque(const Coche& c, float velocidad) {
    for (int i = 0; i < 60 && c.rb->Velocity().z > velocidad * 0.5f; ++i) Frames(1);
  }
};

struct CasoChoque {
  const char* tag;
  float velocidad;
  bool impacto, chispas;  // the impact sound goes with the sparks
};

TEST_F(ColisionadorTest, WhatWasHitAndHowHardDecideImpactSoundAndSparks) {
  const CasoChoque casos[] = {
      {"Muro", 20, false, false},  // a wall needs more than 20
      {"Muro", 25, true, true},
      {"PlayerIA", 20, true, true},
      {"PlayerIA", 50, true, true},
      {"PlayerIA", 80, true, true},
      {"PlayerIA", 90, false, false},  // too hard: left to the AI car
      {"Untagged", 30, false, true},
      {"Untagged", 15, false, false},
      {"PlayerIASimple", 5, false, false},
  };
  for (const CasoChoque& caso : casos) {
    SCOPED_TRACE(testing::Message() << caso.tag << " at " << caso.velocidad);
    SceneObject* obstaculo = Obstaculo(caso.tag);
    Coche c = Lanzar(caso.velocidad);
    SceneObject* chispas = c.efectos->GetChispasImpacto();
    chispas->SetActive(false);
    HastaElChoque(c, caso.velocidad);
    ASSERT_LT(c.rb->Velocity().z, caso.velocidad * 0.5f);
    EXPECT_EQ(c.colisionador->GetImpactando(), caso.impacto);
    EXPECT_EQ(chispas->ActiveSelf(), caso.chispas);
    EXPECT_EQ(c.sonido_impacto->PlayingOneShots(), caso.chispas ? 1 : 0);
    if (caso.chispas) {
      EXPECT_FLOAT_EQ(c.sonido_impacto->Volume(), caso.velocidad / 50);
      EXPECT_NEAR(chispas->transform().Position().z, kCaraObstaculo, 0.1f);
      EXPECT_NEAR(glm::dot(chispas->transform().Forward(), Vector3(0, 1, 0)), 1.0f, 1e-4f);
    }
    scene().Destroy(c.objeto);
    scene().Destroy(obstaculo);
    Frames(1);
  }
}

// What the other car hears of a hit: its own handlers stand in for the AI and traffic drivers.
class Oyente : public platform::Component {
 public:
  std::vector<std::string> oidos;
  float segundos = 0;
  void OnCreate() override {
    RegisterMessage(Colisionador::kMensajeImpactoIA, [this](const platform::MessageArgument& a) {
      oidos.push_back(Colisionador::kMensajeImpactoIA);
      segundos = std::get<float>(a);
    });
    RegisterMessage(Colisionador::kMensajeParar, [this](const platform::MessageArgument&) {
      oidos.push_back(Colisionador::kMensajeParar);
    });
  }
};

TEST_F(ColisionadorTest, AHardHitStunsARacingCarAndAnyTouchStopsATrafficCar) {
  struct Caso {
    const char* tag;
    float velocidad;
    const char* mensaje;  // null: nothing is handed on
  };
  const Caso casos[] = {
      {"PlayerIA", 19, nullptr},
      {"PlayerIA", 20, Colisionador::kMensajeImpactoIA},
      {"PlayerIA", 90, Colisionador::kMensajeImpactoIA},  // too hard for the player's own impact, not for the AI's
      {"PlayerIASimple", 5, Colisionador::kMensajeParar},
      {"Muro", 30, nullptr},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(testing::Message() << caso.tag << " at " << caso.velocidad);
    SceneObject* obstaculo = Obstaculo(caso.tag);
    auto* oyente = obstaculo->AddComponent<Oyente>();
    Coche c = Lanzar(caso.velocidad);
    HastaElChoque(c, caso.velocidad);
    ASSERT_EQ(oyente->oidos.size(), caso.mensaje ? 1u : 0u);
    if (caso.mensaje) {
      EXPECT_EQ(oyente->oidos[0], caso.mensaje);
    }
    if (caso.mensaje == Colisionador::kMensajeImpactoIA) {
      EXPECT_FLOAT_EQ(oyente->segundos, 1.5f);
    }
    scene().Destroy(c.objeto);
    scene().Destroy(obstaculo);
    Frames(1);
  }
}

// Two hits half a second apart: the impact state still ends one second after the first, and
// the sparks of each hit last half a second.
TEST_F(ColisionadorTest, ASecondHitDuringTheImpactNeitherExtendsNorRestartsIt) {
  Obstaculo("Muro");
  Coche c = Lanzar(25);
  HastaElChoque(c, 25);
  const double t0 = platform::Time::GameTime();
  ASSERT_TRUE(c.colisionador->GetImpactando());
  SceneObject* chispas = c.efectos->GetChispasImpacto();

  double fin_impacto = -1, fin_chispas = -1;
  bool segundo = false;
  while (platform::Time::GameTime() - t0 < 2.0) {
    const double t = platform::Time::GameTime() - t0;
    if (!segundo && t >= 0.5) {
      c.objeto->transform().SetPosition(Vector3(0, kAltura, kCaraObstaculo - 2.5f));
      c.rb->SetVelocity(Vector3(0, 0, 25));
      HastaElChoque(c, 25);
      segundo = true;
      ASSERT_TRUE(chispas->ActiveSelf());
      fin_chispas = -1;
    }
    Frames(1);
    const double ahora = platform::Time::GameTime() - t0;
    if (fin_impacto < 0 && !c.colisionador->GetImpactando()) fin_impacto = ahora;
    if (segundo && fin_chispas < 0 && !chispas->ActiveSelf()) fin_chispas = ahora;
  }
  EXPECT_NEAR(fin_impacto, 1.0, 2 * kFrame);
  EXPECT_GT(fin_chispas, 0.9);
}

// While the impact lasts the tyres have no grip at all; afterwards they get back exactly the
// stiffness the car was set up with.
TEST_F(ColisionadorTest, AWallHitOnTheRoadTakesAllGripForOneSecond) {
  Suelo();
  Caja("Muro", Vector3(0, 1.5f, 30), Vector3(20, 3, 1), "Muro");
  Coche c = CocheAsentado(Vector3(0), {.control = false});
  c.rb->SetVelocity(Vector3(0, 0, 26));
  platform::WheelCollider* rueda = c.parametros->GetWheelColliderTraseroDerecho();
  for (int i = 0; i < 120 && !c.colisionador->GetImpactando(); ++i) Frames(1);
  ASSERT_TRUE(c.colisionador->GetImpactando());
  Frames(1);
  EXPECT_EQ(c.efectos->estado_parametros_wheel_colider_actual, 1);
  EXPECT_EQ(rueda->forward_friction.stiffness, 0.0f);
  EXPECT_EQ(rueda->sideways_friction.stiffness, 0.0f);
  Segundos(1.1);
  ASSERT_FALSE(c.colisionador->GetImpactando());
  EXPECT_EQ(c.efectos->estado_parametros_wheel_colider_actual, 0);
  EXPECT_EQ(rueda->forward_friction.stiffness, kStiffnessFrontal);
  EXPECT_EQ(rueda->sideways_friction.stiffness, kStiffnessLateral);
}

TEST_F(ColisionadorTest, ACarWithoutItsEffectsStillEntersTheImpactState) {
  Obstaculo("Muro");
  Coche c = Lanzar(30);
  c.colisionador->script_efectos_coche = nullptr;
  HastaElChoque(c, 30);
  EXPECT_TRUE(c.colisionador->GetImpactando());
}

}  // namespace
