// The road network graph on small hand-made nets.
#include <gtest/gtest.h>

#include "platform/scene/Transform.h"
#include "tests/world/EscenaMundo.h"
#include "world/RedViaria.h"
#include "world/RedViariaModulo.h"

using platform::Scene;
using platform::SceneObject;
using platform::Vector3;

namespace {

constexpr TipoSuperficie kAsfalto = TipoSuperficie::asfalto;

// Two stretches that should meet at (10, 0, 0) are laid with a growing gap between their ends, to
// pin where joining stops.
TEST(RedViariaTest, EndsCloserThanTheToleranceAreOneNode) {
  struct Caso {
    float separacion;
    size_t nodos;
  };
  // Gaps of 0 and 0.2 merge the two near ends, leaving start, joint and far end: 3 nodes. From 0.3
  // on each stretch keeps both its own ends, 4 nodes in two separate pieces.
  const Caso casos[] = {{0, 3}, {0.2f, 3}, {0.3f, 4}, {5, 4}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.separacion);
    RedViaria red;
    red.AnadirTramo({0, 0, 0}, {10, 0, 0}, 16, kAsfalto, false);
    red.AnadirTramo({10 + c.separacion, 0, 0}, {10, 0, 20}, 16, kAsfalto, false);
    EXPECT_EQ(red.Nodos().size(), c.nodos);
    EXPECT_EQ(red.Conexa(), c.nodos == 3);
  }
}

TEST(RedViariaTest, RepeatedAndPointStretchesAreLeftOut) {
  RedViaria red;
  red.AnadirTramo({0, 0, 0}, {10, 0, 0}, 16, kAsfalto, false);
  // The first stretch reversed, so direction must not make it a new one.
  red.AnadirTramo({10, 0, 0}, {0, 0, 0}, 16, kAsfalto, false);
  // Its ends are 0.1 apart, inside the joining tolerance, so both would fall on one node.
  red.AnadirTramo({0, 0, 0}, {0.1f, 0, 0}, 16, kAsfalto, false);
  EXPECT_EQ(red.Tramos().size(), 1u);
  EXPECT_FLOAT_EQ(red.Longitud(), 10);
}

// A square block 100 m a side with a 30 m spur, and a road of its own far away.
class RedPequena : public ::testing::Test {
 protected:
  void SetUp() override {
    red.AnadirTramo({0, 0, 0}, {100, 0, 0}, 16, kAsfalto, false);
    red.AnadirTramo({100, 0, 0}, {100, 0, 100}, 16, kAsfalto, true);
    red.AnadirTramo({100, 0, 100}, {0, 0, 100}, 16, TipoSuperficie::tierra, false);
    red.AnadirTramo({0, 0, 100}, {0, 0, 0}, 16, kAsfalto, false);
    red.AnadirTramo({100, 0, 100}, {130, 0, 100}, 16, kAsfalto, false);
    red.AnadirTramo({500, 0, 500}, {600, 0, 500}, 16, kAsfalto, false);
  }
  // Looks indices up by position, so the tests don't depend on the order in which nodes are
  // numbered.
  int Nodo(Vector3 p) const { return red.NodoMasCercano(p); }

  RedViaria red;
};

TEST_F(RedPequena, FindsTheShortestWayRoundTheBlock) {
  // Both ways round the block measure 100 + 100 + 30 = 230 through 4 nodes, so only the count and
  // the length are checked, not which corner is passed.
  const std::vector<int> camino = red.Camino(Nodo({0, 0, 0}), Nodo({130, 0, 100}));
  ASSERT_EQ(camino.size(), 4u);
  EXPECT_FLOAT_EQ(red.LongitudCamino(camino), 230);
  // A way from a node to itself is that node alone; an empty result means there is no way.
  EXPECT_EQ(red.Camino(Nodo({0, 0, 0}), Nodo({0, 0, 0})), std::vector<int>{Nodo({0, 0, 0})});
}

TEST_F(RedPequena, NoWayToASeparateRoadOrAMissingNode) {
  EXPECT_TRUE(red.Camino(Nodo({0, 0, 0}), Nodo({600, 0, 500})).empty());
  EXPECT_TRUE(red.Camino(0, 99).empty());
  EXPECT_TRUE(red.Camino(-1, 0).empty());
  EXPECT_FALSE(red.Conexa());
}

TEST_F(RedPequena, KnowsItsStretchesAndNeighbours) {
  const int esquina = Nodo({100, 0, 100});
  EXPECT_EQ(red.Vecinos(esquina).size(), 3u);
  int rampas = 0, tierra = 0;
  for (const RedViaria::Tramo& t : red.Tramos()) {
    rampas += t.rampa;
    tierra += t.superficie == TipoSuperficie::tierra;
  }
  EXPECT_EQ(rampas, 1);
  EXPECT_EQ(tierra, 1);
  int tramo = -1;
  // The point lies 4 m beside and 3 m above the side at x = 100, which is the stretch laid as a
  // ramp.
  const Vector3 p = red.PuntoMasCercano({104, 3, 40}, &tramo);
  EXPECT_LT(glm::length(p - Vector3(100, 0, 40)), 1e-4f);
  ASSERT_GE(tramo, 0);
  EXPECT_TRUE(red.Tramos()[tramo].rampa);
  EXPECT_EQ(RedViaria().NodoMasCercano({0, 0, 0}), -1);
}

// Two modules side by side, the second turned half round: their lines join where they meet.
TEST(RedViariaTest, JoinsTheModulesUnderARootInWorldCoordinates) {
  mundo::EscenaMundo escena;
  SceneObject* raiz = nullptr;
  escena.Cargar([&](Scene& scene) {
    raiz = scene.CreateObject("Raiz");
    for (int i = 0; i < 2; ++i) {
      SceneObject* m = scene.CreateObject("Modulo", raiz);
      m->transform().SetPosition({i * 100.0f, 2, 50});
      // Module 1 stands at x = 100 and is turned 180 degrees, so its local (50, 0, 0) lands on
      // (50, 2, 50), where module 0's line ends, and its spur runs to z = 20 instead of 80.
      m->transform().SetEulerAngles({0, i * 180.0f, 0});
      m->AddComponent<RedViariaModulo>()->tramos = {{{-50, 0, 0}, {50, 0, 0}}, {{50, 0, 0}, {50, 0, 30}}};
    }
    // The net must still be gathered when the root is inactive.
    raiz->SetActive(false);
  });
  const RedViaria red = RedViaria::Desde(raiz->transform());
  EXPECT_EQ(red.Tramos().size(), 4u);
  EXPECT_EQ(red.Nodos().size(), 5u) << "the two modules share the node where they meet";
  EXPECT_TRUE(red.Conexa());
  EXPECT_LT(glm::length(red.Nodos()[red.NodoMasCercano({50, 2, 20})].posicion - Vector3(50, 2, 20)), 1e-3f)
      << "the turned module's spur points the other way";
}

}  // namespace
