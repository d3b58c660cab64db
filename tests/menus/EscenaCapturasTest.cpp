// The showcase as the game builds it: the selected car stands on "PuntoInstanciarPlayer",
// taken from the race's own templates, and a selection outside the catalogue shows the car
// set on the scene's object.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/Content.h"
#include "menus/Escenas.h"
#include "menus/LogicaEscenaCapturas.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/store/Preferences.h"
#include "state/VariablesGlobalesCoches.h"
#include "tests/state/EstadoGlobalGuardado.h"

using platform::SceneObject;
using platform::Vector3;

namespace {

constexpr double kPaso = 0.02;

// What tells one car template from another: its weight and its body's box.
struct Huella {
  float masa = 0;
  Vector3 caja{0};
  bool operator==(const Huella&) const = default;
};

Huella HuellaDe(const SceneObject* coche) {
  if (!coche) return {};
  const auto* cuerpo = coche->GetComponent<platform::RigidBody>();
  const auto* caja = coche->GetComponent<platform::BoxCollider>();
  return {cuerpo ? cuerpo->Mass() : 0, caja ? caja->size : Vector3(0)};
}

class EscenaCapturasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Log::SetQuiet(true);
    platform::Preferences::Install(platform::PreferencesStore::InMemory());
    RegisterContent();
  }
  void TearDown() override { platform::Preferences::Install(platform::PreferencesStore::InMemory()); }

  // Opens the showcase and keeps the template its object is given, before the first frame
  // chooses the car.
  LogicaEscenaCapturas* Abrir() {
    EXPECT_TRUE(engine.LoadScene(Escenas::capturas));
    SceneObject* o = platform::Objects::Find("LogicaEscenaCapturas");
    logica = o ? o->GetComponent<LogicaEscenaCapturas>() : nullptr;
    if (logica) plantilla_de_escena = logica->prefab_coche_player;
    engine.Frame(kPaso);
    return logica;
  }
  // The car placed is the template's, on the point, turned as it is.
  void ExpectCocheEnElPunto(const std::string& ruta) const {
    ASSERT_NE(logica, nullptr);
    EXPECT_EQ(logica->prefab_coche_player, ruta);
    const SceneObject* punto = platform::Objects::Find("PuntoInstanciarPlayer");
    ASSERT_NE(punto, nullptr);
    ASSERT_EQ(logica->punto_instanciar_player, punto);
    const SceneObject* coche = platform::Objects::FindWithTag("Player");
    ASSERT_NE(coche, nullptr) << "no car on show";
    EXPECT_EQ(coche, logica->coche_player);
    EXPECT_LT(glm::distance(coche->transform().Position(), punto->transform().Position()), 0.01f);
    EXPECT_GT(std::abs(glm::dot(coche->transform().Rotation(), punto->transform().Rotation())), 0.9999f);
    // Last, as it adds a second car: the one the template alone makes.
    EXPECT_EQ(HuellaDe(coche), HuellaDe(platform::Objects::Instantiate(ruta)));
  }

  EstadoGlobalGuardado estado;
  platform::Engine engine;
  LogicaEscenaCapturas* logica = nullptr;
  std::string plantilla_de_escena;
};

TEST_F(EscenaCapturasTest, AFreshProcessShowsTheFirstOffRoadCar) {
  ASSERT_EQ(VariablesGlobalesCoches::tipo_clase_seleccionada, TipoClase::cuatro) << "not the state a process starts in";
  ASSERT_EQ(VariablesGlobalesCoches::coche_seleccionado, 0);
  Abrir();
  ExpectCocheEnElPunto("Coches_Player/Clase_4/Coche_Player_0");
}

TEST_F(EscenaCapturasTest, TheSelectedCarIsTheRacesTemplateAndAnyOtherPairShowsTheScenesOwn) {
  const struct {
    TipoClase clase;
    int coche;
    const char* plantilla;  // null: the one set on the scene's object
  } casos[] = {
      {TipoClase::uno, 0, "Coches_Player/Clase_1/Coche_Player_0"},
      {TipoClase::uno, 5, "Coches_Player/Clase_1/Coche_Player_5"},
      {TipoClase::dos, 3, "Coches_Player/Clase_2/Coche_Player_3"},
      {TipoClase::tres, 1, "Coches_Player/Clase_3/Coche_Player_1"},
      {TipoClase::cuatro, 1, "Coches_Player/Clase_4/Coche_Player_1"},
      {TipoClase::tres, 2, nullptr},
      {TipoClase::cuatro, 2, nullptr},
      {TipoClase::dos, 6, nullptr},
      {TipoClase::uno, -1, nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE("class " + std::to_string(static_cast<int>(c.clase) + 1) + " car " + std::to_string(c.coche));
    VariablesGlobalesCoches::tipo_clase_seleccionada = c.clase;
    VariablesGlobalesCoches::coche_seleccionado = c.coche;
    Abrir();
    ASSERT_FALSE(plantilla_de_escena.empty()) << "the scene's object carries no car";
    ExpectCocheEnElPunto(c.plantilla ? c.plantilla : plantilla_de_escena);
  }
}

}  // namespace
