// The airport as the race scene builds it: its roads form one network on paved ground with
// grass beside the runways, its service roads are narrow enough to count as slow, and the
// perimeter fence closes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/world/MundoAeropuerto.h"
#include "platform/scene/SceneObject.h"
#include "tests/world/MundoPropio.h"
#include "world/GestionadorCiudades.h"
#include "world/RedMundo.h"
#include "world/TrazadoRecorrido.h"

using platform::Vector3;
using A = MundoAeropuerto;

namespace {

using MundoAeropuertoTest = mundo::MundoPropioTest<A, TipoEscenarioDesafio::aeropuerto>;

TEST_F(MundoAeropuertoTest, RoadsFormOneNetworkOnPavingAcrossTheAirport) {
  EsperarRedQueCubre(A::kMuro);
  float lento = 0;
  for (const RedViaria::Tramo& t : red.Tramos()) {
    if (TrazadoRecorrido::Lento(t)) lento += t.longitud;
    const Vector3 a = red.Nodos()[t.a].posicion, b = red.Nodos()[t.b].posicion;
    const Vector3 lado = glm::normalize(glm::cross(b - a, Vector3(0, 1, 0)));
    for (float s = 0; s <= t.longitud; s += 10) {
      const Vector3 p = a + (b - a) * (s / t.longitud);
      for (float v : {-t.ancho / 2 + 0.5f, 0.0f, t.ancho / 2 - 0.5f}) {
        const Vector3 q = p + lado * v;
        EXPECT_EQ(Suelo(q.x, q.z), "Asfalto") << "(" << q.x << ", " << q.z << ")";
      }
    }
  }
  EXPECT_GE(lento, 1250) << "narrow service roads for the slow part of a time trial";
}

// The runways are paved their whole width, with grass beyond; the grass is "Tierra".
TEST_F(MundoAeropuertoTest, RunwaysArePavedTheirWholeWidthWithGrassBeyond) {
  struct Corte {
    float x, z;      // a point on a runway's centre line
    Vector3 lado;    // across it
  };
  const Corte cortes[] = {{-450, 420, {0, 0, 1}}, {150, 420, {0, 0, 1}}, {450, -450, {1, 0, 0}}, {450, 200, {1, 0, 0}}};
  for (const Corte& c : cortes) {
    for (float signo : {-1.0f, 1.0f}) {
      const Vector3 borde = Vector3(c.x, 0, c.z) + c.lado * (signo * (A::kAnchoPista / 2 - 1));
      const Vector3 fuera = Vector3(c.x, 0, c.z) + c.lado * (signo * (A::kAnchoPista / 2 + 10));
      EXPECT_EQ(Suelo(borde.x, borde.z), "Asfalto") << "(" << borde.x << ", " << borde.z << ")";
      EXPECT_EQ(Suelo(fuera.x, fuera.z), "Tierra") << "(" << fuera.x << ", " << fuera.z << ")";
    }
  }
}

// Anywhere inside the fence a dropped car lands on something.
TEST_F(MundoAeropuertoTest, TheGroundInsideTheFenceHasNoHoles) {
  for (float x = -A::kMuro + 5; x < A::kMuro; x += 15) {
    for (float z = -A::kMuro + 5; z < A::kMuro; z += 15) {
      const std::string suelo = Suelo(x, z);
      EXPECT_TRUE(suelo == "Asfalto" || suelo == "Tierra" || suelo == "Muro") << "(" << x << ", " << z << "): " << suelo;
    }
  }
}

// From all round the perimeter road, straight out and slanting, the fence is met at car
// height before the ground ends.
TEST_F(MundoAeropuertoTest, TheFenceClosesTheAirportAllRound) {
  constexpr float kDesde = A::kAnillo + 10;
  for (const Vector3 fuera : {Vector3(0, 0, 1), Vector3(1, 0, 0), Vector3(0, 0, -1), Vector3(-1, 0, 0)}) {
    const Vector3 a_lo_largo(fuera.z, 0, -fuera.x);
    for (float u = -kDesde; u <= kDesde; u += 20) {
      const Vector3 origen = fuera * kDesde + a_lo_largo * u + Vector3(0, 1, 0);
      for (float giro : {-60.0f, -30.0f, 0.0f, 30.0f, 60.0f}) {
        const Vector3 d = platform::math::Euler(0, giro, 0) * fuera;
        platform::RaycastHit hit;
        EXPECT_EQ(mundo::EtiquetaRayo(origen, d, 2 * A::kMitad, &hit), "Muro")
            << "from (" << origen.x << ", " << origen.z << ") turned " << giro;
        const Vector3 p = origen + d * hit.distance;
        EXPECT_LT(std::max(std::fabs(p.x), std::fabs(p.z)), A::kMitad);
      }
    }
  }
}

}  // namespace
