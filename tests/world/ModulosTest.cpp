// Every module template of the three generated worlds on its own, probed with rays: its
// roads leave it where every neighbour's arrive, they are clear and drivable, its furniture
// and pick-up points stand where they can, and it is static geometry of the right kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Transform.h"
#include "tests/world/EscenaMundo.h"
#include "world/GestionadorElementosModuloCiudad.h"
#include "world/GestionadorItemsModuloCiudad.h"
#include "world/RedViariaModulo.h"

using platform::Scene;
using platform::SceneObject;
using platform::Vector3;

namespace {

constexpr float kMitad = 63.58f;  // the module's edge
constexpr float kEje = 31.79f;    // where the roads cross it
constexpr float kBordeCalle = 8;  // half the asphalt

std::vector<std::string> Modulos() {
  std::vector<std::string> rutas;
  for (int n = 0; n < MundoGenerado::kModulosCiudad; ++n) rutas.push_back(MundoGenerado::RutaModuloCiudad(n));
  for (int n = 0; n < MundoGenerado::kModulosCiudadEsqueleto; ++n) {
    rutas.push_back(MundoGenerado::RutaModuloCiudadEsqueleto(n));
  }
  for (int n = 0; n < MundoGenerado::kModulosDepositoContenedores; ++n) {
    rutas.push_back(MundoGenerado::RutaModuloDepositoContenedores(n));
  }
  return rutas;
}

// One edge of the module: where its middle is and which way points in.
struct Lado {
  const char* nombre;
  Vector3 afuera;  // unit, out of the module
  Vector3 a_lo_largo;
};
constexpr Lado kLados[] = {
    {"north", {0, 0, 1}, {1, 0, 0}},
    {"south", {0, 0, -1}, {1, 0, 0}},
    {"east", {1, 0, 0}, {0, 0, 1}},
    {"west", {-1, 0, 0}, {0, 0, 1}},
};

float DistanciaASegmento(Vector3 p, Vector3 a, Vector3 b) {
  p.y = a.y = b.y = 0;
  const Vector3 ab = b - a;
  const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::length(p - (a + ab * t));
}

class ModulosTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    escena.Cargar([&](Scene& scene) { modulo = scene.Instantiate(GetParam()); });
    ASSERT_NE(modulo, nullptr);
    tramos = modulo->GetComponent<RedViariaModulo>()->tramos;
  }

  float DistanciaARed(Vector3 p) const {
    float d = 1e9f;
    for (const auto& t : tramos) d = std::min(d, DistanciaASegmento(p, t.desde, t.hasta));
    return d;
  }

  // The tag of what stands at (x, z), seen from above.
  static std::string Suelo(float x, float z, platform::RaycastHit* hit = nullptr) {
    return mundo::EtiquetaRayo({x, 30, z}, {0, -1, 0}, 40, hit);
  }

  mundo::EscenaMundo escena;
  SceneObject* modulo = nullptr;
  std::vector<RedViariaModulo::Tramo> tramos;
};

// Every edge is crossed by two roads, their centre lines 31.79 m either side of its middle,
// 16 m of asphalt at the module's floor height, open toward the neighbour; and nowhere else.
TEST_P(ModulosTest, RoadsCrossEveryEdgeAtTheSharedPlacesOnly) {
  std::set<std::pair<long, long>> esperados, hallados;
  for (const Lado& lado : kLados) {
    for (float eje : {-kEje, kEje}) {
      const Vector3 cruce = lado.afuera * kMitad + lado.a_lo_largo * eje;
      esperados.insert({std::lround(cruce.x * 100), std::lround(cruce.z * 100)});
      for (float d : {-7.0f, -3.5f, 0.0f, 3.5f, 7.0f}) {
        SCOPED_TRACE(testing::Message() << lado.nombre << " edge, road at " << eje << ", " << d << " m across");
        const Vector3 p = cruce - lado.afuera * 0.25f + lado.a_lo_largo * d;
        platform::RaycastHit hit;
        EXPECT_EQ(Suelo(p.x, p.z, &hit), "Asfalto");
        EXPECT_NEAR(hit.point.y, 0, 0.005f) << "the floor height every module shares";
        EXPECT_NE(mundo::EtiquetaRayo(p + Vector3(0, 1, 0), -lado.afuera, 20), "Muro") << "the way in is open";
      }
    }
  }
  for (const auto& t : tramos) {
    for (Vector3 extremo : {t.desde, t.hasta}) {
      if (std::fabs(extremo.x) > kMitad - 0.01f || std::fabs(extremo.z) > kMitad - 0.01f) {
        hallados.insert({std::lround(extremo.x * 100), std::lround(extremo.z * 100)});
      }
    }
  }
  EXPECT_EQ(hallados, esperados) << "the road lines end on the edges exactly where the neighbours' do";
}

// Along every road line: drivable ground of the stretch's kind under both lanes, and nothing
// to crash into at bonnet height down the middle.
TEST_P(ModulosTest, EveryRoadIsClearAndOfItsSurface) {
  for (size_t i = 0; i < tramos.size(); ++i) {
    const auto& t = tramos[i];
    SCOPED_TRACE(testing::Message() << "stretch " << i << " from (" << t.desde.x << ", " << t.desde.z << ")");
    const Vector3 d = t.hasta - t.desde;
    const float largo = glm::length(d);
    const Vector3 u = d / largo, n(-u.z, 0, u.x);
    for (float s = 1; s < largo - 1; s += 2) {
      for (float lado : {-6.0f, 0.0f, 6.0f}) {
        const Vector3 p = t.desde + u * s + n * lado;
        const std::string suelo = Suelo(p.x, p.z);
        ASSERT_TRUE(suelo == "Asfalto" || suelo == "Tierra") << suelo << " at " << s << " m, " << lado << " m across";
        // Junctions stay paved where a dirt stretch meets them.
        const bool en_cruce = s < kBordeCalle + 1 || s > largo - kBordeCalle - 1;
        if (lado == 0 && !t.rampa && !en_cruce) {
          ASSERT_EQ(suelo, t.superficie == TipoSuperficie::tierra ? "Tierra" : "Asfalto");
        }
      }
    }
    EXPECT_NE(mundo::EtiquetaRayo(t.desde + Vector3(0, 1, 0), u, largo), "Muro");
  }
}

// A stretch marked for a jump has one: a hump standing in one of its lanes.
TEST_P(ModulosTest, StretchesMarkedWithARampHaveOne) {
  for (const auto& t : tramos) {
    const Vector3 d = t.hasta - t.desde;
    const Vector3 u = glm::normalize(d), n(-u.z, 0, u.x);
    float cima = 0;
    for (float s = 0; s < glm::length(d); s += 1) {
      for (float lado : {-4.0f, 4.0f}) {
        platform::RaycastHit hit;
        const Vector3 p = t.desde + u * s + n * lado;
        if (Suelo(p.x, p.z, &hit) == "Asfalto") cima = std::max(cima, hit.point.y);
      }
    }
    if (t.rampa) {
      EXPECT_GT(cima, 1.5f) << "a ramp on the stretch from (" << t.desde.x << ", " << t.desde.z << ")";
    } else {
      EXPECT_LT(cima, 0.05f) << "a bump on the stretch from (" << t.desde.x << ", " << t.desde.z << ")";
    }
  }
}

// Lights, signs and lamps stand on pavements: off the asphalt and clear of buildings.
TEST_P(ModulosTest, FurniturePointsStandOnThePavement) {
  const auto* elementos = modulo->GetComponent<GestionadorElementosModuloCiudad>();
  if (GetParam().find("Deposito") != std::string::npos) {
    EXPECT_EQ(elementos, nullptr) << "the depot has no street furniture";
    return;
  }
  ASSERT_NE(elementos, nullptr);
  std::vector<const platform::Transform*> puntos;
  for (int i = 0; i < 2; ++i) puntos.push_back(elementos->GetPuntoSemaforo(i));
  for (int i = 0; i < 2; ++i) puntos.push_back(elementos->GetPuntoSenal(i));
  for (int i = 0; i < 4; ++i) puntos.push_back(elementos->GetPuntoFarola(i));
  for (size_t i = 0; i < puntos.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(puntos[i], nullptr);
    const Vector3 p = puntos[i]->Position();
    EXPECT_GT(DistanciaARed(p), kBordeCalle + 0.5f) << "off the road at (" << p.x << ", " << p.z << ")";
    for (Vector3 o : {Vector3(0.5f, 0, 0), Vector3(-0.5f, 0, 0), Vector3(0, 0, 0.5f), Vector3(0, 0, -0.5f)}) {
      EXPECT_NE(Suelo(p.x + o.x, p.z + o.z), "Muro") << "clear of buildings at (" << p.x << ", " << p.z << ")";
    }
  }
}

// Pick-ups float where a car can reach them.
TEST_P(ModulosTest, PickUpPointsAreWithinReach) {
  const auto* items = modulo->GetComponent<GestionadorItemsModuloCiudad>();
  ASSERT_NE(items, nullptr);
  EXPECT_GE(items->array_puntos.size(), 4u);
  for (const platform::Transform* punto : items->array_puntos) {
    const Vector3 p = punto->Position();
    SCOPED_TRACE(testing::Message() << "point at (" << p.x << ", " << p.y << ", " << p.z << ")");
    for (Vector3 o : {Vector3(0), Vector3(2, 0, 0), Vector3(-2, 0, 0), Vector3(0, 0, 2), Vector3(0, 0, -2)}) {
      const std::string suelo = Suelo(p.x + o.x, p.z + o.z);
      EXPECT_TRUE(suelo == "Asfalto" || suelo == "Tierra") << suelo;
    }
    EXPECT_GT(p.y, 0.8f);
    EXPECT_LT(p.y, 6);
  }
}

// Static geometry the renderer can batch and the physics leaves still, inside the module's
// square, of the three kinds the cars tell apart.
TEST_P(ModulosTest, IsStaticGeometryWithinItsSquare) {
  for (const auto* r : modulo->GetComponentsInChildren<platform::MeshRenderer>()) {
    if (r->object().Name() == "Pluma") continue;  // crane jibs turn
    EXPECT_TRUE(r->is_static) << r->object().Name();
    EXPECT_FALSE(r->HasOwnMaterial()) << r->object().Name();
  }
  EXPECT_TRUE(modulo->GetComponentsInChildren<platform::RigidBody>().empty());
  for (const auto* c : modulo->GetComponentsInChildren<platform::BoxCollider>()) {
    const std::string& etiqueta = c->object().Tag();
    EXPECT_TRUE(etiqueta == "Asfalto" || etiqueta == "Muro" || etiqueta == "Tierra") << etiqueta;
    const Vector3 centro = c->transform().TransformPoint(c->center);
    const float radio = c->transform().Rotation() == platform::math::Identity() ? 0 : 0.5f * glm::length(c->size.get());
    const Vector3 extremo = glm::abs(centro) + (radio > 0 ? Vector3(radio) : c->size.get() * 0.5f);
    EXPECT_LE(extremo.x, kMitad + 0.01f) << c->object().Name();
    EXPECT_LE(extremo.z, kMitad + 0.01f) << c->object().Name();
  }
}

INSTANTIATE_TEST_SUITE_P(Todos, ModulosTest, ::testing::ValuesIn(Modulos()),
                         [](const ::testing::TestParamInfo<std::string>& p) {
                           return p.param.substr(p.param.find('/') + 1);
                         });

}  // namespace
