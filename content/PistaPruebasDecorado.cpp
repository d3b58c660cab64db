/*
 * Dresses the runway with scenery that is only drawn. Construir appends many small boxes,
 * cylinders and spheres into two local meshes, ground paint in one and standing things in the
 * other, and Mostrar puts each mesh into the scene as one object with one material. The colour of
 * a piece is given when it is appended. Positions are in metres, with x across the lane, y up and
 * z along it. Asfalto and Cielo stand apart from that path: one makes a material for a slab, the
 * other sets the current render settings.
 */
#include "content/PistaPruebasDecorado.h"

#include <cstdint>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/TextureImage.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

using platform::Color;
using platform::Mesh;
using platform::MeshBuilder;
using platform::Vector3;

namespace {

constexpr float kBaldosa = 8;  // metres covered by one copy of the asphalt picture (2 x 2 tiles)

// The driving lane down the runway from the start, with kerbs and boards on both sides.
struct Carril {
  static constexpr float medio = 9;        // half width, m
  static constexpr float z_inicio = -40;
  // From z_inicio the lane is 3040 m long, which makes 338 centre dashes at 9 m a step and 1520
  // kerb blocks on each side.
  static constexpr float z_fin = 3000;
  static constexpr float raya = 3, hueco = 6;  // centre-line dashes
  static constexpr float bordillo = 2;     // kerb block length
  static constexpr float paso_cartel = 50;
  static constexpr float paso_arbol = 25;
};

struct Colores {
  static constexpr Color raya{0.95f, 0.95f, 0.92f, 1};
  static constexpr Color bordillo_rojo{0.85f, 0.10f, 0.08f, 1};
  static constexpr Color bordillo_blanco{0.95f, 0.95f, 0.95f, 1};
  static constexpr Color cono{1.0f, 0.45f, 0.05f, 1};
  static constexpr Color poste{0.25f, 0.25f, 0.28f, 1};
  static constexpr Color cartel_a{0.10f, 0.30f, 0.80f, 1};
  static constexpr Color cartel_b{0.98f, 0.80f, 0.10f, 1};
  static constexpr Color tronco{0.40f, 0.27f, 0.16f, 1};
  static constexpr Color copa{0.20f, 0.50f, 0.18f, 1};
  static constexpr Color caja{0.60f, 0.45f, 0.25f, 1};
};

// Slalom cones across from the start, metres: x, z.
constexpr float kConos[][2] = {
    {0, 120}, {-3, 140}, {3, 160}, {-3, 180}, {3, 200}, {-3, 220}, {3, 240}, {0, 260},
    {30, 40}, {34, 40}, {38, 40}, {42, 40}, {30, 70}, {34, 70}, {38, 70}, {42, 70},
};

glm::mat4 En(Vector3 p) { return glm::translate(glm::mat4(1), p); }

// Mixes two integers into a repeatable number, so the asphalt grain and the tree positions come
// out the same on every run. Negative arguments wrap to large unsigned values, and the products
// overflow by design of unsigned arithmetic.
uint32_t Ruido(int x, int y) {
  uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  return h ^ (h >> 15);
}

std::shared_ptr<platform::TextureImage> DibujoAsfalto() {
  constexpr int kLado = 256, kMitad = kLado / 2;
  auto img = std::make_shared<platform::TextureImage>(kLado, kLado);
  for (int y = 0; y < kLado; ++y) {
    for (int x = 0; x < kLado; ++x) {
      // Exactly one of the two tests must hold, which gives a 2 x 2 checker: pixel (10, 10) is
      // dark, (200, 10) is light.
      const bool claro = (x < kMitad) != (y < kMitad);
      // Two pixels at the start of each half. With 256 pixels over 8 m, a seam is about 6 cm wide
      // and returns every 4 m.
      const bool junta = x % kMitad < 2 || y % kMitad < 2;
      // The grain adds less than 0.05, so the brightest dark pixel (about 0.299) still stays below
      // the darkest light one (0.30).
      float v = (claro ? 0.30f : 0.25f) + static_cast<float>(Ruido(x, y) % 64) / 64.0f * 0.05f;
      if (junta) v = 0.42f;
      img->SetPixel(x, y, Color{v, v, v * 1.04f, 1});
    }
  }
  img->Changed();
  return img;
}

platform::Texture TexturaAsfalto() {
  // Drawn and registered on the first call only; every slab's material then shares this one
  // picture.
  static const platform::Texture t = platform::TextureImage::Register("Texturas/AsfaltoPistaPruebas", DibujoAsfalto());
  return t;
}

std::shared_ptr<platform::Material> Material(const char* nombre, Color color = Color{1, 1, 1, 1}) {
  return std::make_shared<platform::Material>(nombre, color);
}

void Mostrar(platform::Scene& scene, const char* nombre, Mesh& malla, std::shared_ptr<platform::Material> material) {
  // The mesh is copied, so the caller's local one may go out of scope while the renderer keeps its
  // own.
  auto compartida = std::make_shared<Mesh>(malla);
  compartida->name = nombre;
  compartida->Changed();
  scene.CreateObject(nombre)->AddComponent<platform::MeshRenderer>(compartida, std::move(material), true);
}

void Rayas(Mesh& m) {
  const auto raya = MeshBuilder::Box({0.2f, 0.02f, Carril::raya});
  const auto borde = MeshBuilder::Box({0.15f, 0.02f, Carril::z_fin - Carril::z_inicio});
  for (float z = Carril::z_inicio; z < Carril::z_fin; z += Carril::raya + Carril::hueco) {
    // The box is placed by its middle, hence the half length: the first dash runs from z = -40 to
    // -37. Half its thickness as height puts its underside at y = 0.
    m.Append(*raya, En({0, 0.01f, z + Carril::raya / 2}), Colores::raya);
  }
  for (float lado : {-1.0f, 1.0f}) {
    // The edge lines sit at 8.5 m, just inside the kerbs, whose inner side is at 8.6 m.
    m.Append(*borde, En({lado * (Carril::medio - 0.5f), 0.01f, (Carril::z_inicio + Carril::z_fin) / 2}), Colores::raya);
  }
}

void Bordillos(Mesh& m) {
  const auto bloque = MeshBuilder::Box({0.8f, 0.06f, Carril::bordillo});
  int i = 0;
  for (float z = Carril::z_inicio; z < Carril::z_fin; z += Carril::bordillo, ++i) {
    const Color c = i % 2 ? Colores::bordillo_rojo : Colores::bordillo_blanco;
    for (float lado : {-1.0f, 1.0f}) m.Append(*bloque, En({lado * Carril::medio, 0.03f, z + Carril::bordillo / 2}), c);
  }
}

void Conos(Mesh& m) {
  for (const auto& c : kConos) {
    m.Append(*MeshBuilder::Box({0.4f, 0.04f, 0.4f}), En({c[0], 0.02f, c[1]}), Colores::cono);
    // The body spans y = 0.02 to 0.52, so it starts inside the 4 cm base. The white band has a
    // radius 1 cm larger, otherwise it would be hidden in the body.
    m.Append(*MeshBuilder::Cylinder(0.12f, 0.5f, 10), En({c[0], 0.27f, c[1]}), Colores::cono);
    m.Append(*MeshBuilder::Cylinder(0.13f, 0.08f, 10), En({c[0], 0.32f, c[1]}), Colores::raya);
  }
}

// Boards every 50 m on both sides, alternating colours, with a white band per 100 m
// counted so far (capped) so that distance reads at a glance.
void Carteles(Mesh& m) {
  int i = 0;
  for (float z = 0; z < Carril::z_fin; z += Carril::paso_cartel, ++i) {
    const Color c = i % 2 ? Colores::cartel_b : Colores::cartel_a;
    for (float lado : {-1.0f, 1.0f}) {
      const float x = lado * (Carril::medio + 4);
      m.Append(*MeshBuilder::Box({0.12f, 2.0f, 0.12f}), En({x, 1.0f, z}), Colores::poste);
      m.Append(*MeshBuilder::Box({0.1f, 1.2f, 2.4f}), En({x, 2.4f, z}), c);
      // i / 2 counts whole hundreds of metres and the remainder keeps it from 0 to 5: at 250 m i
      // is 5 and gives 2 bands, at 600 m i is 12 and gives 0.
      const int bandas = i / 2 % 6;
      for (int b = 0; b < bandas; ++b) {
        // Bands are 2 cm thicker than the board, so they show on both faces. Five of them reach y
        // = 2.78, within the board's 1.8 to 3.0.
        m.Append(*MeshBuilder::Box({0.12f, 0.12f, 2.0f}), En({x, 2.0f + 0.18f * static_cast<float>(b), z}), Colores::raya);
      }
    }
  }
}

void Arboles(Mesh& m) {
  int i = 0;
  for (float z = Carril::z_inicio; z < Carril::z_fin; z += Carril::paso_arbol, ++i) {
    for (float lado : {-1.0f, 1.0f}) {
      // The noise shifts each tree by 0 to 5 whole metres, so they stand 19 to 24 m from the
      // centre line.
      const float x = lado * (Carril::medio + 10 + static_cast<float>(Ruido(i, static_cast<int>(lado)) % 6));
      // Crates replace the tree at i = 1, 4, 7... on the negative side and at i = 2, 5, 8... on
      // the positive one, so never on both sides at once.
      if ((i + static_cast<int>(lado)) % 3 == 0) {
        m.Append(*MeshBuilder::Box({1.2f, 1.2f, 1.2f}), En({x, 0.6f, z}), Colores::caja);
        m.Append(*MeshBuilder::Box({1.0f, 1.0f, 1.0f}), En({x, 1.7f, z + 0.2f}), Colores::caja);
        continue;
      }
      m.Append(*MeshBuilder::Cylinder(0.25f, 3.0f, 8), En({x, 1.5f, z}), Colores::tronco);
      m.Append(*MeshBuilder::Sphere(1.8f, 10, 8), En({x, 4.2f, z}), Colores::copa);
    }
  }
}

}  // namespace

std::shared_ptr<platform::Material> PistaPruebasDecorado::Asfalto(const std::string& nombre, Vector3 tamano) {
  auto m = std::make_shared<platform::Material>(nombre);
  m->SetMainTexture(TexturaAsfalto());
  // The repeat count follows the slab's size, which keeps the tiles equally large on every slab:
  // 24 m across gives 3 copies. The height, tamano.y, plays no part.
  m->SetTextureScale("_MainTex", {tamano.x / kBaldosa, tamano.z / kBaldosa});
  return m;
}

void PistaPruebasDecorado::Cielo() {
  platform::RenderSettings& r = platform::RenderSettings::Current();
  auto cielo = std::make_shared<platform::Material>("Cielo");
  cielo->SetColor("_SkyColor", Color{0.22f, 0.45f, 0.85f, 1});
  cielo->SetColor("_HorizonColor", Color{0.78f, 0.86f, 0.95f, 1});
  cielo->SetColor("_GroundColor", Color{0.35f, 0.38f, 0.35f, 1});
  r.skybox = cielo;
  r.ambient_light = Color{0.45f, 0.47f, 0.52f, 1};
  r.fog = true;
  r.fog_mode = platform::FogMode::linear;
  // The same colour as the sky's horizon, so the far runway fades into the sky without an edge.
  // Change both together.
  r.fog_color = Color{0.78f, 0.86f, 0.95f, 1};
  r.fog_start_distance = 120;
  r.fog_end_distance = 900;
}

void PistaPruebasDecorado::Construir(platform::Scene& scene) {
  Mesh pintura, objetos;
  Rayas(pintura);
  Bordillos(pintura);
  Conos(objetos);
  Carteles(objetos);
  Arboles(objetos);
  Mostrar(scene, "MarcasCarril", pintura, Material("MarcasCarril"));
  Mostrar(scene, "DecoradoPista", objetos, Material("DecoradoPista"));
}
