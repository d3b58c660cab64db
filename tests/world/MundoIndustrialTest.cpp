// The industrial zone as the race scene builds it: its roads form one network lying on
// driveable ground across the whole zone, the ground has no holes, and a wall closes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/world/ConstructorModulo.h"
#include "content/world/MundoIndustrial.h"
#include "platform/scene/SceneObject.h"
#include "tests/world/MundoPropio.h"
#include "world/GestionadorCiudades.h"
#include "world/RedMundo.h"

using platform::Vector3;

namespace {

constexpr float kMuro = MundoIndustrial::kMuro;
constexpr float kAnchoCalle = modulo::kAnchoCalle;

using MundoIndustrialTest = mundo::MundoPropioTest<MundoIndustrial, TipoEscenarioDesafio::industrial>;

TEST_F(MundoIndustrialTest, RoadsFormOneNetworkOnTheGroundAcrossTheZone) {
  EsperarRedQueCubre(kMuro);
  float tierra = 0;
  for (const RedViaria::Tramo& t : red.Tramos()) {
    const Vector3 a = red.Nodos()[t.a].posicion, b = red.Nodos()[t.b].posicion;
    const bool de_tierra = t.superficie == TipoSuperficie::tierra;
    if (de_tierra) tierra += t.longitud;
    for (float s = 0; s <= t.longitud; s += 10) {
      const Vector3 p = a + (b - a) * (s / t.longitud);
      const std::string suelo = Suelo(p.x, p.z);
      SCOPED_TRACE("(" + std::to_string(p.x) + ", " + std::to_string(p.z) + ")");
      // Crossings stay paved, so dirt begins a half road's width from them.
      const bool cruce = std::min(s, t.longitud - s) < kAnchoCalle / 2 + 1;
      if (t.rampa || (de_tierra && cruce)) {
        EXPECT_TRUE(suelo == "Asfalto" || suelo == "Tierra") << suelo;
      } else {
        EXPECT_EQ(suelo, de_tierra ? "Tierra" : "Asfalto");
      }
    }
  }
  EXPECT_GE(tierra, 1000) << "dirt tracks for the slow part of a time trial";
}

// Anywhere inside the wall a dropped car lands on something.
TEST_F(MundoIndustrialTest, TheGroundInsideTheWallHasNoHoles) {
  for (float x = -kMuro + 5; x < kMuro; x += 15) {
    for (float z = -kMuro + 5; z < kMuro; z += 15) {
      const std::string suelo = Suelo(x, z);
      EXPECT_TRUE(suelo == "Asfalto" || suelo == "Tierra" || suelo == "Muro")
          << "(" << x << ", " << z << "): " << suelo;
    }
  }
}

// From all round the outermost road, straight out and slanting, a wall is met at car height
// before the ground ends.
TEST_F(MundoIndustrialTest, AWallClosesTheZoneAllRound) {
  constexpr float kDesde = MundoIndustrial::kAnillo + 10;
  for (int lado = 0; lado < 4; ++lado) {
    const Vector3 fuera = lado == 0 ? Vector3(0, 0, 1) : lado == 1 ? Vector3(1, 0, 0) : lado == 2 ? Vector3(0, 0, -1)
                                                                                                  : Vector3(-1, 0, 0);
    const Vector3 a_lo_largo(fuera.z, 0, -fuera.x);
    for (float u = -kDesde; u <= kDesde; u += 20) {
      const Vector3 origen = fuera * kDesde + a_lo_largo * u + Vector3(0, 1, 0);
      for (float giro : {-60.0f, -30.0f, 0.0f, 30.0f, 60.0f}) {
        const Vector3 d = platform::math::Euler(0, giro, 0) * fuera;
        platform::RaycastHit hit;
        const std::string etiqueta = mundo::EtiquetaRayo(origen, d, 2 * MundoIndustrial::kMitad, &hit);
        EXPECT_EQ(etiqueta, "Muro") << "from (" << origen.x << ", " << origen.z << ") turned " << giro;
        const Vector3 p = origen + d * hit.distance;
        EXPECT_LT(std::max(std::fabs(p.x), std::fabs(p.z)), MundoIndustrial::kMitad);
      }
    }
  }
}

}  // namespace
