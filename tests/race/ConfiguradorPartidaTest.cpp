/*
 * Checks how the player's car and its AI opponents are set up for a race. A test writes the chosen
 * class, car, upgrade levels and mode into global state, then adds a ConfiguradorPartida to a
 * scene object. Adding it does the whole set-up, so the results are read straight off the
 * component with no frame run in between. Anything the set-up reads, start points included, must
 * therefore be in place before that call. The second fixture builds on the first, adding the
 * opponents' cars and their start points.
 */
#include "race/ConfiguradorPartida.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "ai/ControlCocheIA.h"
#include "content/Content.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/scene/Objects.h"
#include "platform/scene/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/store/Preferences.h"
#include "state/PotenciasCoches.h"
#include "state/VariablesGlobales.h"
#include "state/VariablesGlobalesCoches.h"
#include "tests/race/EscenaCarrera.h"
#include "tests/state/EstadoGlobalGuardado.h"
#include "vehicle/ParametrosCoche.h"

using platform::Vector3;

namespace {

// Gives each test a fresh engine, an in-memory preferences store and one start point for the
// player.
class ConfiguradorPartidaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Log::SetQuiet(true);
    platform::Preferences::Install(platform::PreferencesStore::InMemory());
    RegisterContent();
    engine.SetPhysics(std::make_unique<platform::PhysicsWorld>());
    punto = engine.scene().CreateObject("PuntoInstanciarPlayer");
    // The quarter turn about y takes the car's forward from +z to +x, so a set-up that copied the
    // position but not the rotation would show.
    punto->transform().SetPositionAndRotation(Vector3(12, 0.5f, -7), platform::math::Euler(0, 90, 0));
  }
  // A new empty store replaces the one the test wrote to, so its upgrade levels do not reach the
  // next test.
  void TearDown() override { platform::Preferences::Install(platform::PreferencesStore::InMemory()); }

  // The selection has to be written before AddComponent, which is when the component reads it;
  // setting it afterwards would configure whichever car was chosen before.
  ConfiguradorPartida* Configurar(TipoClase clase, int coche) {
    VariablesGlobalesCoches::tipo_clase_seleccionada = clase;
    VariablesGlobalesCoches::coche_seleccionado = coche;
    return engine.scene().CreateObject("ConfiguradorPartida")->AddComponent<ConfiguradorPartida>();
  }

  // The car as its template alone makes it, before any set-up touches it.
  ParametrosCoche* Plantilla(const std::string& ruta) {
    // This puts one more car in the scene, beside the configured one. The result is null when the
    // template makes no object or the object has no ParametrosCoche.
    platform::SceneObject* coche = platform::Objects::Instantiate(ruta);
    return coche ? coche->GetComponent<ParametrosCoche>() : nullptr;
  }

  // Declared ahead of the engine, so it is built first and destroyed last: the scene and its
  // components are gone before it is.
  EstadoGlobalGuardado estado;
  platform::Engine engine;
  platform::SceneObject* punto = nullptr;
};

// An expected row: torque and drag are the figures the car must race with when no upgrade is
// bought.
struct Potencia {
  TipoClase clase;
  int coche;
  float torque, drag;
};

TEST_F(ConfiguradorPartidaTest, TheChosenCarStandsOnTheStartPointWithItsClassPower) {
  const Potencia casos[] = {
      {TipoClase::uno, 0, 2000, 250},  {TipoClase::uno, 4, 2200, 260},   {TipoClase::dos, 2, 3000, 345},
      {TipoClase::tres, 1, 3300, 360}, {TipoClase::cuatro, 1, 3000, 250},
  };
  // The scene is not emptied between cases and earlier cars stay in it, so the checks go through
  // c->player and not through a search by tag.
  for (const Potencia& caso : casos) {
    SCOPED_TRACE(static_cast<int>(caso.clase) * 10 + caso.coche);
    ConfiguradorPartida* c = Configurar(caso.clase, caso.coche);
    // The enum counts classes from zero and the template paths from one: TipoClase::uno with car 4
    // gives "Coches_Player/Clase_1/Coche_Player_4".
    const std::string ruta = "Coches_Player/Clase_" + std::to_string(static_cast<int>(caso.clase) + 1) +
                             "/Coche_Player_" + std::to_string(caso.coche);
    EXPECT_EQ(c->prefab_coche_player, ruta);
    ASSERT_NE(c->player, nullptr);
    EXPECT_TRUE(c->player->CompareTag("Player"));
    EXPECT_LT(glm::distance(c->player->transform().Position(), punto->transform().Position()), 1e-4f);
    EXPECT_GT(glm::dot(c->player->transform().Forward(), Vector3(1, 0, 0)), 0.999f);
    ASSERT_EQ(c->script_parametros_coche, c->player->GetComponent<ParametrosCoche>());
    EXPECT_FLOAT_EQ(c->script_parametros_coche->GetEngineTorque(), caso.torque);
    EXPECT_FLOAT_EQ(c->script_parametros_coche->GetDivisorDrag(), caso.drag);
    EXPECT_FLOAT_EQ(c->script_parametros_coche->GetDivisorDragNitro(), caso.drag + 100);
  }
}

TEST_F(ConfiguradorPartidaTest, CarFiveOfTheFirstTwoClassesKeepsItsTemplatePower) {
  for (TipoClase clase : {TipoClase::uno, TipoClase::dos}) {
    SCOPED_TRACE(static_cast<int>(clase));
    ConfiguradorPartida* c = Configurar(clase, 5);
    ASSERT_NE(c->script_parametros_coche, nullptr);
    // No upgrade level is set in this test, so the configured car and an untouched instance of the
    // same template must agree exactly.
    const ParametrosCoche* plantilla = Plantilla(c->prefab_coche_player);
    ASSERT_NE(plantilla, nullptr);
    EXPECT_FLOAT_EQ(c->script_parametros_coche->GetEngineTorque(), plantilla->GetEngineTorque());
    EXPECT_FLOAT_EQ(c->script_parametros_coche->GetDivisorDrag(), plantilla->GetDivisorDrag());
    EXPECT_FLOAT_EQ(c->script_parametros_coche->GetDivisorDragNitro(), plantilla->GetDivisorDrag() + 100);
  }
}

// The power table is the only source of the cars' figures: every car of the catalogue races
// with its row, whether the set-up writes it or leaves the template's, its upgrades on top.
TEST_F(ConfiguradorPartidaTest, EveryCarRacesWithItsPowerTableRowAndItsUpgrades) {
  // Classes run from 1 here, as the power table and the upgrade levels number them; Configurar
  // takes the zero-based enum, hence the clase - 1 below.
  for (int clase = 1; clase <= 4; ++clase) {
    for (int coche = 0; coche < VariablesGlobalesCoches::GetNumeroCochesClase(clase); ++coche) {
      SCOPED_TRACE("class " + std::to_string(clase) + " car " + std::to_string(coche));
      const PotenciaCoche* fila = PotenciasCoches::Potencia(clase, coche);
      ASSERT_NE(fila, nullptr);
      // The levels depend on class and car, so neighbouring cars have different sums. Class 2, car
      // 3 gets 3 + 1 + 0 + 2 = 6 on top of its row's drag divisor.
      const int niveles[] = {coche, 1, 0, clase};
      for (int mejora = 0; mejora < 4; ++mejora) {
        VariablesGlobalesCoches::SetNivelMejoraCoche(clase, coche, mejora, niveles[mejora]);
      }
      ConfiguradorPartida* c = Configurar(static_cast<TipoClase>(clase - 1), coche);
      ASSERT_NE(c->script_parametros_coche, nullptr);
      EXPECT_FLOAT_EQ(c->script_parametros_coche->GetEngineTorque(), fila->engine_torque);
      const float suma_niveles = static_cast<float>(coche + 1 + clase);
      EXPECT_FLOAT_EQ(c->script_parametros_coche->GetDivisorDrag(), fila->divisor_drag + suma_niveles);
      // The nitro divisor comes from the bare row plus 100, with no upgrade level added.
      EXPECT_FLOAT_EQ(c->script_parametros_coche->GetDivisorDragNitro(), fila->divisor_drag + 100);
    }
  }
}

TEST_F(ConfiguradorPartidaTest, EveryUpgradeLevelRaisesTheDragDivisorButNotTheNitroOne) {
  const int niveles[] = {2, 0, 1, 3};
  for (int mejora = 0; mejora < 4; ++mejora) VariablesGlobalesCoches::SetNivelMejoraCoche(2, 0, mejora, niveles[mejora]);
  VariablesGlobalesCoches::SetNivelMejoraCoche(2, 1, 0, 7);  // another car's upgrades do not count
  ConfiguradorPartida* c = Configurar(TipoClase::dos, 0);
  ASSERT_NE(c->script_parametros_coche, nullptr);
  // The levels add up to 2 + 0 + 1 + 3 = 6 over a base of 340. Counting the other car's 7 as well
  // would give 353.
  EXPECT_FLOAT_EQ(c->script_parametros_coche->GetDivisorDrag(), 346);
  // 340 + 100: the six upgrade levels are left out.
  EXPECT_FLOAT_EQ(c->script_parametros_coche->GetDivisorDragNitro(), 440);
  EXPECT_FLOAT_EQ(c->script_parametros_coche->GetEngineTorque(), 3000);
}

TEST_F(ConfiguradorPartidaTest, ACarOutsideTheCatalogueLeavesTheSceneWithoutAPlayer) {
  // No car has index 2 in this class, so the template path stays empty and nothing is
  // instantiated.
  ConfiguradorPartida* c = Configurar(TipoClase::tres, 2);
  EXPECT_TRUE(c->prefab_coche_player.empty());
  EXPECT_EQ(c->player, nullptr);
  EXPECT_EQ(c->script_parametros_coche, nullptr);
  EXPECT_EQ(platform::Objects::FindWithTag("Player"), nullptr);
}

// A damaged store must not give a car a drag divisor at or below zero, whose drag would then
// push it on without bound: a level no car can buy counts as none.
TEST_F(ConfiguradorPartidaTest, UpgradeLevelsCountOnlyWithinTheLevelsACarCanBuy) {
  const int niveles[] = {-1000, 1000, 2, 10};
  for (int mejora = 0; mejora < 4; ++mejora) VariablesGlobalesCoches::SetNivelMejoraCoche(2, 0, mejora, niveles[mejora]);
  ConfiguradorPartida* c = Configurar(TipoClase::dos, 0);
  ASSERT_NE(c->script_parametros_coche, nullptr);
  EXPECT_FLOAT_EQ(c->script_parametros_coche->GetDivisorDrag(), 340 + 0 + 0 + 2 + 10);
}

// ---- Opponents --------------------------------------------------------------------

class ConfiguradorPartidaIATest : public ConfiguradorPartidaTest {
 protected:
  // The base set-up comes first because it creates the engine's physics and registers the content;
  // the opponents' templates and points must then exist before a test calls Carrera.
  void SetUp() override {
    ConfiguradorPartidaTest::SetUp();
    carrera::RegistrarCochesIA();
    for (int i = 0; i < ConfiguradorPartida::kNumeroCochesIA; ++i) {
      puntos_ia[i] = engine.scene().CreateObject("PuntoInstanciarIA" + std::to_string(i));
      // Each point has its own place and heading (x = -4, -1, 2, 5 and yaw 0, 10, 20, 30 degrees),
      // so two swapped opponents would be noticed.
      puntos_ia[i]->transform().SetPositionAndRotation(Vector3(3.0f * i - 4, 0.5f, 6), platform::math::Euler(0, 10.0f * i, 0));
    }
  }
  // The mode decides whether opponents are made, so it too is written before the component is
  // added. The player's car is always class dos, car 0.
  ConfiguradorPartida* Carrera(TipoModoDesafio modo = TipoModoDesafio::versus) {
    VariablesGlobales::tipo_modo_desafio = modo;
    return Configurar(TipoClase::dos, 0);
  }

  std::array<platform::SceneObject*, ConfiguradorPartida::kNumeroCochesIA> puntos_ia{};
};

TEST_F(ConfiguradorPartidaIATest, InARaceFourOpponentsStandOnTheirPointsEachWithItsNameAndPaint) {
  ConfiguradorPartida* c = Carrera();
  ASSERT_NE(c->player, nullptr);
  EXPECT_EQ(platform::Objects::FindAllWithTag("PlayerIA").size(), 4u);
  for (int i = 0; i < ConfiguradorPartida::kNumeroCochesIA; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(c->array_puntos_instanciar_coches_ia[i], puntos_ia[i]);
    platform::SceneObject* coche = c->array_coches_ia[i].get();
    ASSERT_NE(coche, nullptr);
    EXPECT_EQ(coche->Name(), "PlayerIA_" + std::to_string(i));
    EXPECT_EQ(platform::Objects::Find("PlayerIA_" + std::to_string(i)), coche);
    EXPECT_LT(glm::distance(coche->transform().Position(), puntos_ia[i]->transform().Position()), 1e-4f);
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_GT(std::fabs(glm::dot(coche->transform().Rotation(), puntos_ia[i]->transform().Rotation())), 0.9999f);
    const auto material = platform::Resources::Get<platform::Material>("MaterialesIA/Coche_IA_" + std::to_string(i));
    EXPECT_EQ(c->array_materiales_ia[i], material);
    const auto* carroceria = coche->transform().Find("Coche/Carroceria")->object().GetComponent<platform::MeshRenderer>();
    EXPECT_EQ(carroceria->SharedMaterial(), material);
  }
}

// Each opponent's lane is its index, and its power comes from the player's car as it races
// (upgrades in): a torque drawn in its own band, the draws made in the order 3, 0, 1, 2, and
// its drag divisor.
TEST_F(ConfiguradorPartidaIATest, EachOpponentGetsItsLaneAndItsPowerFromThePlayersCar) {
  VariablesGlobalesCoches::SetNivelMejoraCoche(2, 0, 0, 3);
  constexpr uint64_t kSemilla = 11;
  platform::Random::Seed(kSemilla);
  ConfiguradorPartida* c = Carrera();
  ASSERT_NE(c->script_parametros_coche, nullptr);
  const float t = c->script_parametros_coche->GetEngineTorque(), d = c->script_parametros_coche->GetDivisorDrag();
  EXPECT_FLOAT_EQ(d, 340 + 3);
  struct Banda {
    int indice;
    float desde, hasta, divisor;
  };
  // With t = 3000 and d = 343, opponent 3 draws from 3100 to 3200 with divisor 443, and opponent 2
  // from 2950 to 3000 with 343. The rows stand in draw order, not index order; sorting them would
  // pair each opponent with another's random number.
  const Banda bandas[] = {{3, t + 100, t + 200, d + 100}, {0, t + 50, t + 100, d + 50}, {1, t, t + 50, d + 25}, {2, t - 50, t, d}};
  // Seeding again replays the set-up's own draws, which works only while the set-up takes no other
  // number from Random before or between these four.
  platform::Random::Seed(kSemilla);
  for (const Banda& b : bandas) {
    SCOPED_TRACE(b.indice);
    const ControlCocheIA* driver = c->GetScriptCocheIA()[static_cast<size_t>(b.indice)].get();
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(driver->carril, b.indice);
    EXPECT_EQ(driver->engine_torque, static_cast<int>(platform::Random::Range(b.desde, b.hasta)));
    // The torque is cut to a whole number, so it can fall just below a fractional lower bound; the
    // floor allows for that.
    EXPECT_GE(static_cast<float>(driver->engine_torque), std::floor(b.desde));
    EXPECT_LE(static_cast<float>(driver->engine_torque), b.hasta);
    EXPECT_FLOAT_EQ(driver->divisor_drag, std::trunc(b.divisor));
  }
}

TEST_F(ConfiguradorPartidaIATest, OutsideARaceOnlyThePlayersCarIsMade) {
  for (TipoModoDesafio modo : {TipoModoDesafio::objetivo_cronometrado, TipoModoDesafio::libre}) {
    SCOPED_TRACE(static_cast<int>(modo));
    ConfiguradorPartida* c = Carrera(modo);
    EXPECT_NE(c->player, nullptr);
    for (int i = 0; i < ConfiguradorPartida::kNumeroCochesIA; ++i) {
      EXPECT_FALSE(c->array_coches_ia[i]);
      // The points do stand in the scene, but outside a race the set-up does not look them up.
      EXPECT_EQ(c->array_puntos_instanciar_coches_ia[i], nullptr);
    }
  }
  // Both modes ran in the same scene, so this one search covers the two of them.
  EXPECT_TRUE(platform::Objects::FindAllWithTag("PlayerIA").empty());
}

}  // namespace
