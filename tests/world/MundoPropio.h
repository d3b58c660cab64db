// The ground an authored world's tests stand on: the world built alone in a scene, its own road
// network found through its root, and the checks every such world must pass.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/scene/SceneObject.h"
#include "tests/world/EscenaMundo.h"
#include "world/GestionadorCiudades.h"
#include "world/RedMundo.h"
#include "world/RedViaria.h"

namespace mundo {

template <class Mundo, TipoEscenarioDesafio kEscenario>
class MundoPropioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    escena.Cargar([&](platform::Scene& scene) { raiz = Mundo::Crear(scene); });
    const RedMundo* propia = raiz->GetComponent<RedMundo>();
    ASSERT_NE(propia, nullptr);
    ASSERT_EQ(RedMundo::Buscar(kEscenario), propia);
    red = propia->GetRedViaria();
  }

  static std::string Suelo(float x, float z) { return EtiquetaRayo({x, 30, z}, {0, -1, 0}, 40); }

  // One network on the modules' ground, at least 1.2 km both ways, every road at least 20 m
  // inside the boundary `muro`.
  void EsperarRedQueCubre(float muro) const {
    ASSERT_FALSE(red.Vacia());
    EXPECT_TRUE(red.Conexa());
    platform::Vector3 minimo(1e9f), maximo(-1e9f);
    for (const RedViaria::Nodo& n : red.Nodos()) {
      minimo = glm::min(minimo, n.posicion);
      maximo = glm::max(maximo, n.posicion);
      EXPECT_NEAR(n.posicion.y, GestionadorCiudades::kAlturaModulos, 1e-3f);
    }
    EXPECT_GE(maximo.x - minimo.x, 1200);
    EXPECT_GE(maximo.z - minimo.z, 1200);
    EXPECT_LT(std::max({-minimo.x, -minimo.z, maximo.x, maximo.z}), muro - 20) << "every road inside the boundary";
  }

  EscenaMundo escena;
  platform::SceneObject* raiz = nullptr;
  RedViaria red;
};

}  // namespace mundo
