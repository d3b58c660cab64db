// The generated worlds' meshes leave out the faces nobody can see (bases on the ground,
// roofs under a cornice, the faces between stacked containers), because llvmpipe sets every
// triangle up on the game's main thread. The budgets keep the scenarios at what a frame can
// afford; the rays check that no face anyone can see went with them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "content/world/EstilosEdificio.h"
#include "platform/render/MeshRenderer.h"
#include "tests/world/EscenaMundo.h"

using platform::Scene;
using platform::SceneObject;
using platform::Vector3;

namespace {

size_t Triangulos(const SceneObject& raiz) {
  size_t n = 0;
  for (const platform::MeshRenderer* r : raiz.GetComponentsInChildren<platform::MeshRenderer>()) {
    if (r->mesh) n += r->mesh->TriangleCount();
  }
  return n;
}

size_t MayorModulo(const std::vector<std::string>& rutas) {
  size_t mayor = 0;
  for (const std::string& ruta : rutas) {
    mundo::EscenaMundo escena;
    SceneObject* modulo = nullptr;
    escena.Cargar([&](Scene& scene) { modulo = scene.Instantiate(ruta); });
    mayor = std::max(mayor, Triangulos(*modulo));
  }
  return mayor;
}

template <class F>
std::vector<std::string> Rutas(int n, F ruta) {
  std::vector<std::string> rutas;
  for (int i = 0; i < n; ++i) rutas.push_back(ruta(i));
  return rutas;
}

TEST(Triangulos, EveryModuleAndPerimeterStaysWithinItsBudget) {
  struct Presupuesto {
    const char* que;
    std::vector<std::string> rutas;
    size_t maximo;
  };
  const Presupuesto presupuestos[] = {
      {"city module", Rutas(MundoGenerado::kModulosCiudad, MundoGenerado::RutaModuloCiudad), 2500},
      {"skeleton city module", Rutas(MundoGenerado::kModulosCiudadEsqueleto, MundoGenerado::RutaModuloCiudadEsqueleto),
       4000},
      {"depot module",
       Rutas(MundoGenerado::kModulosDepositoContenedores, MundoGenerado::RutaModuloDepositoContenedores), 3500},
      {"city perimeter", {MundoGenerado::kPerimetroCiudad}, 7000},
      {"skeleton city perimeter", {MundoGenerado::kPerimetroCiudadEsqueleto}, 26000},
      {"depot perimeter", {MundoGenerado::kPerimetroDepositoContenedores}, 55000},
  };
  for (const Presupuesto& p : presupuestos) EXPECT_LE(MayorModulo(p.rutas), p.maximo) << p.que;
}

TEST(Triangulos, TheWholeCityWithItsFurnitureStaysWithinItsBudget) {
  mundo::EscenaMundo escena;
  MundoGenerado mundo_generado;
  escena.Cargar([&](Scene& scene) { mundo_generado = MundoGenerado::Crear(scene); });
  EXPECT_LE(Triangulos(*mundo_generado.escenario_ciudad), 90000u);
  EXPECT_LE(Triangulos(*mundo_generado.elementos_ciudad), 30000u);
}

// ---------------------------------------------------------------- rays against drawn faces

struct Impacto {
  float distancia;
  bool de_frente;  // met the side the face's normal points to
};

std::optional<Impacto> PrimerImpacto(const platform::Mesh& malla, Vector3 origen, Vector3 direccion) {
  std::optional<Impacto> primero;
  for (size_t t = 0; t + 2 < malla.indices.size(); t += 3) {
    const Vector3 a = malla.positions[malla.indices[t]], b = malla.positions[malla.indices[t + 1]],
                  c = malla.positions[malla.indices[t + 2]];
    const Vector3 ab = b - a, ac = c - a, p = glm::cross(direccion, ac);
    const float det = glm::dot(ab, p);
    if (std::abs(det) < 1e-9f) continue;
    const Vector3 s = origen - a;
    const float u = glm::dot(s, p) / det;
    const Vector3 q = glm::cross(s, ab);
    const float v = glm::dot(direccion, q) / det;
    const float d = glm::dot(ac, q) / det;
    if (u < 0 || v < 0 || u + v > 1 || d <= 0) continue;
    if (primero && primero->distancia <= d) continue;
    primero = Impacto{d, glm::dot(glm::cross(ab, ac), direccion) < 0};
  }
  return primero;
}

// Every mesh a building wrote, as one.
platform::Mesh Dibujado(const Edificio& e) {
  MallasPorMaterial mallas("Prueba");
  EstilosEdificio::Construir(e, mallas);
  platform::Mesh todo;
  mallas.Terminar([&](MaterialCiudad, std::shared_ptr<platform::Mesh> m) { todo.Append(*m, glm::mat4(1)); });
  return todo;
}

// Rays from all round and from above, aimed at points of the building's sides and roof.
std::vector<std::pair<Vector3, Vector3>> RayosHacia(const Edificio& e) {
  std::vector<std::pair<Vector3, Vector3>> rayos;
  for (float fy : {0.1f, 0.5f, 0.95f}) {
    for (float fx : {0.13f, 0.5f, 0.87f}) {
      for (float fz : {0.13f, 0.5f, 0.87f}) {
        const Vector3 objetivo(e.x0 + (e.x1 - e.x0) * fx, e.alto * fy, e.z0 + (e.z1 - e.z0) * fz);
        for (const Vector3 desde : {Vector3(-1, 0.2f, 0.1f), Vector3(1, 0.1f, -0.2f), Vector3(0.1f, 0.3f, -1),
                                    Vector3(-0.2f, 0, 1), Vector3(0.3f, 1, 0.2f), Vector3(-0.6f, 0.5f, 0.4f)}) {
          const Vector3 origen = objetivo + glm::normalize(desde) * 200.0f;
          if (origen.y < 1) continue;
          rayos.emplace_back(origen, glm::normalize(objetivo - origen));
        }
      }
    }
  }
  return rayos;
}

// Solid styles fill their footprint to their height: any ray into it from outside must meet
// a face turned toward it before anything else.
TEST(Triangulos, SolidBuildingsShowAFaceToEveryRayThatEntersThem) {
  const Edificio edificios[] = {
      {0, 0, 18, 22, 40, Estilo::oficinas, 0}, {0, 0, 18, 22, 20, Estilo::oficinas, 1},
      {0, 0, 12, 20, 21, Estilo::viviendas, 2}, {0, 0, 20, 20, 12, Estilo::tiendas, 1},
      {0, 0, 20, 20, 4.5f, Estilo::tiendas, 2},   {0, 0, 30, 24, 9, Estilo::nave, 0},
      {0, 0, 1, 40, 3, Estilo::muro, 0},
  };
  for (const Edificio& e : edificios) {
    const platform::Mesh malla = Dibujado(e);
    for (const auto& [origen, direccion] : RayosHacia(e)) {
      const std::optional<Impacto> impacto = PrimerImpacto(malla, origen, direccion);
      ASSERT_TRUE(impacto.has_value()) << "style " << static_cast<int>(e.estilo) << " height " << e.alto;
      EXPECT_TRUE(impacto->de_frente) << "style " << static_cast<int>(e.estilo) << " height " << e.alto;
    }
  }
}

// A stack shows its outer sides whole and a roof wherever a container stands: rays straight
// down meet a top turned up, rays level with each tier meet the outermost side.
TEST(Triangulos, ContainerStacksKeepTheirOuterSidesAndTops) {
  const Edificio pilas[] = {
      {0, 0, 26, 49.6f, 13, Estilo::contenedores, 0},
      {0, 0, 24.8f, 26, 10.5f, Estilo::contenedores, 3},
      {0, 0, 14, 9, 5.2f, Estilo::contenedores, 5},
  };
  constexpr float kAlto = 2.59f;
  for (const Edificio& e : pilas) {
    const platform::Mesh malla = Dibujado(e);
    int techos = 0, rayos_arriba = 0;
    for (float x = e.x0 + 1.3f; x < e.x1; x += 2.0f) {
      for (float z = e.z0 + 1.3f; z < e.z1; z += 2.0f) {
        const std::optional<Impacto> techo = PrimerImpacto(malla, {x, 100, z}, {0, -1, 0});
        ++rayos_arriba;
        if (!techo) continue;
        ++techos;
        EXPECT_TRUE(techo->de_frente) << x << ", " << z;
        // The top of some tier, not the inside of a container whose roof went.
        const float resto = std::fmod(100 - techo->distancia + 0.05f, kAlto);
        EXPECT_LT(std::min(resto, kAlto - resto), 0.01f) << "no container top at " << x << ", " << z;
      }
    }
    EXPECT_GT(techos, rayos_arriba / 2);
    // The tiers under the top one, where every container stands.
    for (float y = kAlto / 2; y < e.alto - kAlto; y += kAlto) {
      for (float z = e.z0 + 1; z < e.z1; z += 1.7f) {
        for (const float sentido : {1.0f, -1.0f}) {
          const Vector3 origen(sentido > 0 ? e.x0 - 50 : e.x1 + 50, y, z);
          const std::optional<Impacto> lado = PrimerImpacto(malla, origen, {sentido, 0, 0});
          if (!lado) continue;  // between two containers
          EXPECT_TRUE(lado->de_frente) << y << ", " << z;
          // Containers stand centred in their share of the footprint: the outer row's side is
          // less than a container's width in.
          EXPECT_LT(lado->distancia, 50 + 2.44f) << "an outer side is missing at " << y << ", " << z;
        }
      }
    }
  }
}

}  // namespace
