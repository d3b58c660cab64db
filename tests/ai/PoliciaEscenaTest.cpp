// The police of the real race scene: every scenario with races has a police car waiting on
// one of its roads near the start, marked red and blue on the minimap, which in a city race
// comes up to a player who stays at the start; a time trial has none.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "ai/ControlCocheIAPolicia.h"
#include "content/CochePolicia.h"
#include "content/EscenaCiudad.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Objects.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "race/GestionadorDesafios.h"
#include "state/VariablesGlobales.h"
#include "tests/ai/EscenaCarreraIA.h"
#include "world/GestionadorCiudades.h"
#include "world/RecorridoDesafio.h"
#include "world/RedMundo.h"
#include "world/RedViaria.h"

using platform::Objects;
using platform::SceneObject;
using platform::Vector3;

namespace {

constexpr TipoClase kClases[] = {TipoClase::uno, TipoClase::dos, TipoClase::tres, TipoClase::cuatro};

float Plana(Vector3 a, Vector3 b) { return glm::length(Vector3(a.x - b.x, 0, a.z - b.z)); }

// The first challenge of the catalogue in `escenario` played in `modo`.
std::optional<std::pair<TipoClase, int>> Desafio(TipoEscenarioDesafio escenario, TipoModoDesafio modo) {
  for (TipoClase clase : kClases) {
    for (int i = 0; i < EscenaCiudad::kDesafiosPorClase; ++i) {
      if (VariablesGlobales::GetEscenarioDesafio(clase, i) == escenario && VariablesGlobales::GetModoDesafio(clase, i) == modo) {
        return std::make_pair(clase, i);
      }
    }
  }
  return std::nullopt;
}

class PoliciaEscenaTest : public EscenaCarreraIA {
 protected:
  // Loads the first challenge of `escenario` in `modo`; false when the catalogue has none.
  bool Cargar(TipoEscenarioDesafio escenario, TipoModoDesafio modo) {
    const auto desafio = Desafio(escenario, modo);
    if (!desafio) return false;
    CargarPartida(modo, desafio->first, desafio->second, escenario);
    return !HasFatalFailure();
  }
  static const GestionadorDesafios& Desafios() {
    return *platform::Engine::Current().scene().FindComponent<GestionadorDesafios>();
  }
  static Vector3 Salida() {
    return platform::Engine::Current().scene().FindComponent<RecorridoDesafio>()->GetRecorrido().salida.posicion;
  }

};

TEST_F(PoliciaEscenaTest, EveryScenarioWithRacesHasAPoliceCarOnItsRoadsNearTheStartAndOnTheMinimap) {
  for (TipoEscenarioDesafio escenario :
       {TipoEscenarioDesafio::ciudad, TipoEscenarioDesafio::ciudad_esqueleto, TipoEscenarioDesafio::deposito_contenedores,
        TipoEscenarioDesafio::industrial, TipoEscenarioDesafio::aeropuerto}) {
    SCOPED_TRACE(testing::Message() << "scenario " << static_cast<int>(escenario));
    ASSERT_TRUE(Cargar(escenario, TipoModoDesafio::versus));
    Durante(0.1);
    SceneObject* coche = Objects::Find(CochePolicia::kNombre);
    ASSERT_NE(coche, nullptr);
    EXPECT_EQ(coche->transform().Parent(), &Desafios().ia_policia->transform());
    EXPECT_NE(coche->GetComponent<ControlCocheIAPolicia>(), nullptr);
    const Vector3 en = coche->transform().Position();
    const float distancia = Plana(en, Salida());
    EXPECT_GE(distancia, CochePolicia::kDistanciaMinima - 1);
    EXPECT_LE(distancia, CochePolicia::kDistanciaMaxima + 1);
    const RedViaria red = RedMundo::DelEscenario(escenario, engine.scene().FindComponent<GestionadorCiudades>());
    int tramo = -1;
    const Vector3 via = red.PuntoMasCercano(en, &tramo);
    ASSERT_GE(tramo, 0);
    EXPECT_LT(Plana(en, via), red.Tramos()[tramo].ancho / 2) << "on a road";
    for (SceneObject* ia : Objects::FindAllWithTag("PlayerIA")) {
      EXPECT_GT(Plana(en, ia->transform().Position()), 100) << "well clear of the grid";
    }
    SceneObject* marcador = Objects::Find("MarcadorPolicia_0");
    ASSERT_NE(marcador, nullptr) << "the markers keep their authored state in a race";
    EXPECT_LT(Plana(marcador->transform().Position(), en), 0.5f) << "it follows the police car";
  }
}

// The player never drives off: in a race the police sees him and comes for him; a time
// trial in the same city has no police at all.
TEST_F(PoliciaEscenaTest, InACityRaceThePoliceComesUpToAPlayerWhoStopsAndATimeTrialHasNone) {
  ASSERT_TRUE(Cargar(TipoEscenarioDesafio::ciudad, TipoModoDesafio::versus));
  Durante(0.1);
  SceneObject* coche = Objects::Find(CochePolicia::kNombre);
  SceneObject* player = Objects::FindWithTag("Player");
  ASSERT_NE(coche, nullptr);
  ASSERT_NE(player, nullptr);
  const Vector3 salida = player->transform().Position();
  float mas_cerca = Plana(coche->transform().Position(), salida);
  for (int i = 0; i < static_cast<int>(60 / kFrame) && mas_cerca > 30; ++i) {
    engine.Frame(kFrame);
    mas_cerca = std::min(mas_cerca, Plana(coche->transform().Position(), player->transform().Position()));
  }
  EXPECT_LE(mas_cerca, 30.0f) << "within the first minute";
  EXPECT_LT(Plana(player->transform().Position(), salida), 5.0f) << "the player stayed at the start";

  ASSERT_TRUE(Cargar(TipoEscenarioDesafio::ciudad, TipoModoDesafio::objetivo_cronometrado));
  Durante(1);
  EXPECT_EQ(Objects::Find(CochePolicia::kNombre), nullptr);
  EXPECT_TRUE(Objects::FindAllWithTag("Policia").empty());
  EXPECT_FALSE(Desafios().ia_policia->ActiveSelf());
  EXPECT_FALSE(Desafios().elementos_minimap_policia->ActiveSelf());
}

}  // namespace
