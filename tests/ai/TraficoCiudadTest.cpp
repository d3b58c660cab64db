// The city traffic of the real race scene: the plays that switch it on get traffic blocks
// over the generated map with cars driving in the right-hand lane of its roads, the blocks
// far from the player switched off; the others (a city race, the skeleton city's
// challenges, the container depot) get none.
#include <gtest/gtest.h>

#include <vector>

#include "ai/BloqueIA.h"
#include "ai/ControlCocheIASimple.h"
#include "ai/GestionIA.h"
#include "ai/Waypoint.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Objects.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "race/GestionadorDesafios.h"
#include "tests/ai/EscenaCarreraIA.h"
#include "world/GestionadorCiudades.h"
#include "world/RedViaria.h"

using platform::SceneObject;
using platform::Vector2;
using platform::Vector3;

namespace {

struct Partida {
  const char* nombre;
  TipoModoDesafio modo;
  TipoClase clase;
  int desafio;
  TipoEscenarioDesafio escenario;
  bool trafico;
};

constexpr Partida kPartidas[] = {
    {"free drive, city", TipoModoDesafio::libre, TipoClase::cuatro, 0, TipoEscenarioDesafio::ciudad, true},
    {"free drive, skeleton city", TipoModoDesafio::libre, TipoClase::uno, 0, TipoEscenarioDesafio::ciudad_esqueleto,
     true},
    {"time trial uno 0, city", TipoModoDesafio::objetivo_cronometrado, TipoClase::uno, 0, TipoEscenarioDesafio::ciudad,
     true},
    {"race uno 2, city", TipoModoDesafio::versus, TipoClase::uno, 2, TipoEscenarioDesafio::ciudad, false},
    {"time trial dos 0, skeleton city", TipoModoDesafio::objetivo_cronometrado, TipoClase::dos, 0,
     TipoEscenarioDesafio::ciudad_esqueleto, false},
    {"free drive, depot", TipoModoDesafio::libre, TipoClase::dos, 0, TipoEscenarioDesafio::deposito_contenedores,
     false},
};

// Where a point lies against the nearest road of the network: how far from its centre
// line, to which side of a heading, and how wide that road is.
struct EnLaVia {
  float distancia, lado, ancho;
};

EnLaVia Medir(const RedViaria& red, Vector3 p, Vector3 rumbo) {
  int tramo = -1;
  const Vector3 centro = red.PuntoMasCercano(p, &tramo);
  const Vector2 fuera(p.x - centro.x, p.z - centro.z), derecha(rumbo.z, -rumbo.x);
  return {glm::length(fuera), glm::dot(fuera, glm::normalize(derecha)), red.Tramos()[tramo].ancho};
}

class TraficoCiudadTest : public EscenaCarreraIA {
 protected:
  void Cargar(const Partida& p) { CargarPartida(p.modo, p.clase, p.desafio, p.escenario); }
  static std::vector<BloqueIA*> Bloques() {
    const auto* desafios = platform::Engine::Current().scene().FindComponent<GestionadorDesafios>();
    return desafios->ia_ciudad->GetComponentsInChildren<BloqueIA>(true);
  }
  static RedViaria Red() {
    return platform::Engine::Current().scene().FindComponent<GestionadorCiudades>()->GetRedViaria();
  }

};

TEST_F(TraficoCiudadTest, ThePlaysWithTrafficGetBlocksOfCarsOverTheMapAndTheOthersNone) {
  for (const Partida& p : kPartidas) {
    SCOPED_TRACE(p.nombre);
    Cargar(p);
    Durante(0.1);
    const std::vector<BloqueIA*> bloques = Bloques();
    EXPECT_EQ(platform::Objects::FindAllWithTag("PlayerIASimple").empty(), !p.trafico);
    if (!p.trafico) {
      EXPECT_TRUE(bloques.empty());
      continue;
    }
    EXPECT_EQ(bloques.size(), 16u) << "a block for every 2 x 2 modules of the map";
    for (const BloqueIA* b : bloques) {
      EXPECT_GE(b->GetNumeroCochesIA(), 2);
      EXPECT_LE(b->GetNumeroCochesIA(), 4);
      for (int i = 0; i < b->GetNumeroCochesIA(); ++i) {
        ASSERT_NE(b->GetCocheIA(i), nullptr) << "every block filled its spawn points in the first frame";
        EXPECT_EQ(b->GetCocheIA(i)->Tag(), "PlayerIASimple");
      }
    }
  }
}

// Every route point lies in the middle of a right-hand lane: a quarter of the road's width
// off the centre line of the nearest road. Each car starts there, heading along the road
// with the centre line on its left, and after half a minute every car still drives on the
// asphalt. Only the blocks within reach of the player are left on.
TEST_F(TraficoCiudadTest, CarsDriveInTheRightHandLaneOfTheMapsRoadsAndOnlyNearBlocksStayOn) {
  for (int i : {0, 1}) {
    const Partida& p = kPartidas[i];
    SCOPED_TRACE(p.nombre);
    Cargar(p);
    const RedViaria red = Red();
    ASSERT_FALSE(red.Vacia());
    engine.Frame(kFrame);
    const std::vector<BloqueIA*> bloques = Bloques();
    ASSERT_FALSE(bloques.empty());
    for (const BloqueIA* b : bloques) {
      for (const Waypoint* w : b->object().GetComponentsInChildren<Waypoint>(true)) {
        const Vector3 en = w->transform().Position();
        const EnLaVia v = Medir(red, en, w->ActivarSiguienteWaypoint()->transform().Position() - en);
        EXPECT_NEAR(v.distancia, v.ancho / 4, 0.05f) << w->object().Name();
      }
      for (int c = 0; c < b->GetNumeroCochesIA(); ++c) {
        const SceneObject* coche = b->GetCocheIA(c);
        const EnLaVia v = Medir(red, coche->transform().Position(), coche->transform().Forward());
        EXPECT_NEAR(v.lado, v.ancho / 4, 0.1f) << "the centre line on its left";
      }
    }
    // Over to a road in a corner of the map: the blocks of the far corners go off.
    SceneObject* player = platform::Objects::FindWithTag("Player");
    const Vector3 rincon = red.Nodos()[red.NodoMasCercano(bloques.front()->transform().Position())].posicion;
    player->transform().SetPosition(rincon + Vector3(0, 0.5f, 0));
    Durante(30);
    int encendidos = 0;
    for (const BloqueIA* b : bloques) {
      const bool cerca =
          glm::length(b->transform().Position() - player->transform().Position()) <= GestionIA::kDistanciaActivacion;
      EXPECT_EQ(b->object().ActiveSelf(), cerca);
      encendidos += cerca;
      for (int c = 0; c < b->GetNumeroCochesIA(); ++c) {
        const SceneObject* coche = b->GetCocheIA(c);
        const EnLaVia v = Medir(red, coche->transform().Position(), coche->transform().Forward());
        EXPECT_LT(v.distancia, v.ancho / 2) << "on the road";
      }
    }
    EXPECT_GT(encendidos, 0);
    EXPECT_LT(encendidos, static_cast<int>(bloques.size()));
  }
}

}  // namespace
