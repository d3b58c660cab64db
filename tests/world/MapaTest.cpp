// The three generated worlds built whole, as the race scene builds them: their road network,
// its roads open from the middle of the map to the ring road, and the closed edge.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/scene/Transform.h"
#include "state/VariablesGlobales.h"
#include "tests/world/EscenaMundo.h"
#include "world/GestionadorCiudades.h"
#include "world/RedViaria.h"

using platform::Scene;
using platform::Vector3;

namespace {

constexpr float kLado = 127.16f;
constexpr float kBorde = 4 * kLado;            // the grid's edge from its centre
constexpr float kAnillo = kBorde + 4 + 8;      // the ring road's centre line
constexpr float kFachada = kAnillo + 8 + 4;    // the perimeter buildings' fronts
constexpr float kFondoPerimetro = 26;

using mundo::Escenario;
using mundo::kEscenarios;

class MapaTest : public ::testing::TestWithParam<Escenario> {
 protected:
  static constexpr Vector3 kAncla{250, 0, -80};

  void SetUp() override { Construir(); }

  void Construir() {
    VariablesGlobales::tipo_modo_desafio = TipoModoDesafio::libre;
    VariablesGlobales::tipo_escenario_modo_libre = GetParam().tipo;
    escena.Cargar([&](Scene& scene) { mundo = MundoGenerado::Crear(scene, kAncla); });
    // Only the chosen scenario's root stays shown, as the race scene's environment leaves it.
    platform::SceneObject* raices[] = {mundo.escenario_ciudad, mundo.escenario_ciudad_esqueleto,
                                       mundo.escenario_deposito_contenedores};
    const int elegida = GetParam().tipo == TipoEscenarioDesafio::ciudad ? 0
                        : GetParam().tipo == TipoEscenarioDesafio::ciudad_esqueleto ? 1 : 2;
    for (int i = 0; i < 3; ++i) raices[i]->SetActive(i == elegida);
    red = mundo.gestionador->GetRedViaria();
  }

  // The global road lines: x (or z) of each, from the anchor.
  static std::vector<float> Lineas() {
    std::vector<float> lineas;
    for (int c = 0; c < 8; ++c) {
      for (float eje : {-kLado / 4, kLado / 4}) lineas.push_back((static_cast<float>(c) - 3.5f) * kLado + eje);
    }
    return lineas;
  }

  mundo::EscenaMundo escena;
  MundoGenerado mundo;
  RedViaria red;
};

TEST_P(MapaTest, TheRoadNetworkIsOneNetWithoutDeadEnds) {
  ASSERT_FALSE(red.Vacia());
  EXPECT_TRUE(red.Conexa());
  for (size_t i = 0; i < red.Nodos().size(); ++i) {
    ASSERT_GE(red.Nodos()[i].tramos.size(), 2u) << "a dead end at (" << red.Nodos()[i].posicion.x << ", "
                                                 << red.Nodos()[i].posicion.z << ")";
  }
  for (const RedViaria::Nodo& n : red.Nodos()) {
    EXPECT_NEAR(n.posicion.y, GestionadorCiudades::kAlturaModulos, 1e-3f);
    EXPECT_LE(std::fabs(n.posicion.x - kAncla.x), kAnillo + 0.01f);
    EXPECT_LE(std::fabs(n.posicion.z - kAncla.z), kAnillo + 0.01f);
  }
  // Opposite corners of the ring are joined across the map, not only round it.
  const int a = red.NodoMasCercano(kAncla + Vector3(-kAnillo, 0, -kAnillo));
  const int b = red.NodoMasCercano(kAncla + Vector3(kAnillo, 0, kAnillo));
  const std::vector<int> camino = red.Camino(a, b);
  ASSERT_GE(camino.size(), 2u);
  EXPECT_LT(red.LongitudCamino(camino), 4 * kAnillo + 1) << "no longer than straight across and up";
}

TEST_P(MapaTest, TheSameMapGivesTheSameNetwork) {
  const RedViaria primera = red;
  Construir();
  ASSERT_EQ(red.Nodos().size(), primera.Nodos().size());
  ASSERT_EQ(red.Tramos().size(), primera.Tramos().size());
  for (size_t i = 0; i < red.Nodos().size(); ++i) {
    EXPECT_LT(glm::length(red.Nodos()[i].posicion - primera.Nodos()[i].posicion), 1e-4f);
  }
  for (size_t i = 0; i < red.Tramos().size(); ++i) {
    EXPECT_EQ(red.Tramos()[i].a, primera.Tramos()[i].a);
    EXPECT_EQ(red.Tramos()[i].b, primera.Tramos()[i].b);
  }
}

// Furniture and all: nothing to crash into down the middle of any road, and ground to drive
// on under it.
TEST_P(MapaTest, EveryRoadOfTheMapIsClearAndDrivable) {
  for (const RedViaria::Tramo& t : red.Tramos()) {
    const Vector3 a = red.Nodos()[t.a].posicion, b = red.Nodos()[t.b].posicion;
    const Vector3 u = glm::normalize(b - a);
    ASSERT_NE(mundo::EtiquetaRayo(a + Vector3(0, 1, 0), u, t.longitud), "Muro")
        << "from (" << a.x << ", " << a.z << ") to (" << b.x << ", " << b.z << ")";
    for (float s = 0; s <= t.longitud; s += 4) {
      const Vector3 p = a + u * s;
      const std::string suelo = mundo::EtiquetaRayo(p + Vector3(0, 20, 0), {0, -1, 0}, 30);
      ASSERT_TRUE(suelo == "Asfalto" || suelo == "Tierra") << suelo << " at (" << p.x << ", " << p.z << ")";
    }
  }
}

// Down every road from the middle of the map: open to the ring road, then a wall.
TEST_P(MapaTest, EveryRoadEndsAtTheRingRoadAgainstTheWall) {
  for (float linea : Lineas()) {
    for (bool a_lo_largo_x : {false, true}) {
      for (float sentido : {-1.0f, 1.0f}) {
        const Vector3 origen = kAncla + (a_lo_largo_x ? Vector3(0, 1, linea) : Vector3(linea, 1, 0));
        const Vector3 direccion = a_lo_largo_x ? Vector3(sentido, 0, 0) : Vector3(0, 0, sentido);
        platform::RaycastHit hit;
        SCOPED_TRACE(testing::Message() << "road at " << linea << (a_lo_largo_x ? " along x" : " along z")
                                        << (sentido > 0 ? " outward +" : " outward -"));
        ASSERT_EQ(mundo::EtiquetaRayo(origen, direccion, 2000, &hit), "Muro");
        EXPECT_GT(hit.distance, kFachada - 0.5f) << "reaches the ring road";
        EXPECT_LT(hit.distance, kFachada + 0.5f) << "closed by the perimeter";
      }
    }
  }
}

// Round the ring road: the perimeter buildings stand unbroken outside it, corners included.
TEST_P(MapaTest, ThePerimeterClosesTheRingRoadAllRound) {
  const Vector3 lados[] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}};
  for (const Vector3& afuera : lados) {
    const Vector3 a_lo_largo(afuera.z, 0, afuera.x);
    for (float u = -kAnillo; u <= kAnillo; u += 5) {
      const Vector3 p = kAncla + afuera * kAnillo + a_lo_largo * u + Vector3(0, 1, 0);
      platform::RaycastHit hit;
      ASSERT_EQ(mundo::EtiquetaRayo(p, afuera, 100, &hit), "Muro") << "a gap at (" << p.x << ", " << p.z << ")";
      EXPECT_LT(hit.distance, kFachada - kAnillo + 0.5f);
    }
    for (float sentido : {-1.0f, 1.0f}) {
      const Vector3 p = kAncla + afuera * kAnillo + Vector3(0, 1, 0);
      platform::RaycastHit hit;
      ASSERT_EQ(mundo::EtiquetaRayo(p, a_lo_largo * sentido, 2000, &hit), "Muro") << "round the corner";
      EXPECT_LT(hit.distance, kFachada + kFondoPerimetro);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Escenarios, MapaTest, ::testing::ValuesIn(kEscenarios),
                         [](const ::testing::TestParamInfo<Escenario>& p) { return std::string(p.param.nombre); });

}  // namespace
