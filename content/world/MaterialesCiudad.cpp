/*
 * Draws 64 by 64 pictures in code, wraps them in materials and keeps one shared material for each
 * MaterialCiudad value. The table in Filas says how a material is built; Registrar walks it once,
 * and Crear runs the row's painter over the pixels and registers picture and material. Get
 * registers first if needed, so callers need no set-up call, while Metros reads only the table.
 * The enum order ties the parts together, since it indexes both the table and the stored
 * materials.
 */
#include "content/world/MaterialesCiudad.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/render/Material.h"
#include "platform/render/TextureImage.h"
#include "platform/scene/Resources.h"

using platform::Color;
using platform::Material;
using platform::TextureImage;

namespace {

constexpr int kLado = 64;

// A repeatable value noise in 0..1 from the pixel and a seed: pictures look the same every run.
float Ruido(int x, int y, uint32_t semilla) {
  // Unsigned arithmetic wraps on overflow, which the mixing relies on. Only 16 bits of the result
  // are kept, so the value runs from 0 to exactly 1.
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + semilla * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

// Alpha comes out as 1 whatever the inputs hold; t is not clamped, so callers keep it within 0..1.
Color Mezcla(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

using Pintor = std::function<Color(int x, int y)>;

Color PintarAsfalto(int x, int y) {
  // Dividing by 4 before hashing gives 4 by 4 pixels one value, so coarse patches lie under the
  // fine grain. The weights add up to 1, which keeps n within 0..1.
  const float n = 0.7f * Ruido(x, y, 1) + 0.3f * Ruido(x / 4, y / 4, 2);
  return Mezcla({0.16f, 0.16f, 0.17f, 1}, {0.27f, 0.27f, 0.28f, 1}, n);
}

Color PintarAcera(int x, int y) {
  // Joints fall on columns and rows 0 and 32: two slabs each way, 1 m each at 2 m a repeat.
  const bool junta = x % 32 == 0 || y % 32 == 0;
  const float n = Ruido(x, y, 3);
  return junta ? Color{0.48f, 0.47f, 0.45f, 1} : Mezcla({0.66f, 0.65f, 0.62f, 1}, {0.74f, 0.73f, 0.70f, 1}, n);
}

// A painted bar across the left half, the asphalt showing through the right.
Color PintarCebra(int x, int) { return x < kLado / 2 ? Color{1, 1, 1, 1} : Color{1, 1, 1, 0}; }

// One window cell: a wall frame around a glass pane. The top-left corner stays wall colour:
// roofs sample it.
Color PintarOficinas(int x, int y) {
  const bool marco = x < 6 || x >= 58 || y < 10 || y >= 60;
  if (marco) return {0.80f, 0.82f, 0.84f, 1};
  // The pane brightens with x + y: at pixel (57, 59) the first term is 0.15 * 116 / 128, about
  // 0.136.
  const float brillo = 0.15f * static_cast<float>(x + y) / 128.0f + 0.05f * Ruido(x / 8, y / 8, 4);
  return {0.18f + brillo, 0.26f + brillo, 0.36f + brillo, 1};
}

Color PintarViviendas(int x, int y) {
  const bool ventana = x >= 18 && x < 46 && y >= 16 && y < 48;
  const bool alfeizar = x >= 16 && x < 48 && y >= 48 && y < 52;
  if (alfeizar) return {0.85f, 0.85f, 0.82f, 1};
  if (ventana) {
    const bool cruz = x == 31 || x == 32 || y == 31 || y == 32;
    return cruz ? Color{0.9f, 0.9f, 0.88f, 1} : Color{0.20f, 0.24f, 0.30f, 1};
  }
  return Mezcla({0.86f, 0.84f, 0.80f, 1}, {0.93f, 0.92f, 0.88f, 1}, Ruido(x, y, 5));
}

Color PintarHormigon(int x, int y) {
  const float n = 0.6f * Ruido(x, y, 6) + 0.4f * Ruido(x / 8, y / 8, 7);
  return Mezcla({0.58f, 0.57f, 0.55f, 1}, {0.72f, 0.71f, 0.69f, 1}, n);
}

Color PintarChapa(int x, int y) {
  // One full cosine across the width: brightest at x = 0, darkest at 32, and bright again where
  // the next repeat starts.
  const float onda = 0.5f + 0.5f * std::cos(2 * 3.14159265f * static_cast<float>(x) / kLado);
  return Mezcla({0.62f, 0.62f, 0.62f, 1}, {0.95f, 0.95f, 0.95f, 1}, onda * (0.9f + 0.1f * Ruido(x, y, 8)));
}

Color PintarCesped(int x, int y) {
  const float n = 0.6f * Ruido(x, y, 9) + 0.4f * Ruido(x / 6, y / 6, 10);
  return Mezcla({0.22f, 0.42f, 0.16f, 1}, {0.36f, 0.56f, 0.22f, 1}, n);
}

Color PintarTierra(int x, int y) {
  const float n = 0.5f * Ruido(x, y, 11) + 0.5f * Ruido(x / 5, y / 5, 12);
  return Mezcla({0.43f, 0.32f, 0.20f, 1}, {0.60f, 0.47f, 0.31f, 1}, n);
}

Color PintarRampa(int x, int y) {
  // Pixel (10, 10) gives 20 / 16 = 1, a dark stripe. The pattern repeats every 32 pixels, so it
  // carries on across picture edges.
  const bool franja = ((x + y) / 16) % 2 == 0;
  return franja ? Color{0.95f, 0.78f, 0.10f, 1} : Color{0.12f, 0.12f, 0.12f, 1};
}

Color PintarAgua(int x, int y) {
  // Two waves fit the width, so the left and right edges meet; the inner sine shifts a row by up
  // to 0.3 of a wave, about 10 pixels.
  const float onda = 0.5f + 0.5f * std::sin(2 * 3.14159265f * (static_cast<float>(x) / kLado * 2 +
                                                             0.3f * std::sin(static_cast<float>(y) * 0.2f)));
  return Mezcla({0.10f, 0.30f, 0.45f, 1}, {0.30f, 0.55f, 0.70f, 1}, onda);
}

struct Fila {
  MaterialCiudad material;
  const char* nombre;
  float metros;
  Pintor pintor;  // null: untextured
  Material::Shading sombreado;
  Material::Blend mezcla = Material::Blend::opaque;
};

// Rows must follow the enum order, because Metros indexes them by enum value. A new value goes
// before item, which sets kCantidad, and needs its own row: the array would otherwise fill up with
// a row whose nombre is null.
const std::array<Fila, MaterialesCiudad::kCantidad>& Filas() {
  static const std::array<Fila, MaterialesCiudad::kCantidad> filas = {{
      {MaterialCiudad::asfalto, "Asfalto", 8, PintarAsfalto, Material::Shading::lit},
      {MaterialCiudad::acera, "Acera", 2, PintarAcera, Material::Shading::lit},
      {MaterialCiudad::marcas, "Marcas", 1, nullptr, Material::Shading::lit},
      {MaterialCiudad::cebra, "Cebra", 1.1f, PintarCebra, Material::Shading::lit, Material::Blend::alpha},
      {MaterialCiudad::fachada_oficinas, "FachadaOficinas", 3.5f, PintarOficinas, Material::Shading::lit},
      {MaterialCiudad::fachada_viviendas, "FachadaViviendas", 3.2f, PintarViviendas, Material::Shading::lit},
      {MaterialCiudad::hormigon, "Hormigon", 4, PintarHormigon, Material::Shading::lit},
      {MaterialCiudad::chapa, "Chapa", 0.6f, PintarChapa, Material::Shading::lit},
      {MaterialCiudad::cesped, "Cesped", 4, PintarCesped, Material::Shading::lit},
      {MaterialCiudad::tierra, "Tierra", 6, PintarTierra, Material::Shading::lit},
      {MaterialCiudad::rampa, "Rampa", 4, PintarRampa, Material::Shading::lit},
      {MaterialCiudad::agua, "Agua", 6, PintarAgua, Material::Shading::lit},
      {MaterialCiudad::metal, "Metal", 1, nullptr, Material::Shading::lit},
      {MaterialCiudad::luces, "Luces", 1, nullptr, Material::Shading::unlit},
      {MaterialCiudad::follaje, "Follaje", 1, nullptr, Material::Shading::lit},
      {MaterialCiudad::item, "Item", 1, nullptr, Material::Shading::unlit},
  }};
  return filas;
}

std::array<std::shared_ptr<Material>, MaterialesCiudad::kCantidad>& Materiales() {
  static std::array<std::shared_ptr<Material>, MaterialesCiudad::kCantidad> materiales;
  return materiales;
}

std::shared_ptr<Material> Crear(const Fila& fila) {
  auto material = std::make_shared<Material>(fila.nombre);
  material->shading = fila.sombreado;
  material->blend = fila.mezcla;
  if (fila.pintor) {
    auto imagen = std::make_shared<TextureImage>(kLado, kLado);
    for (int y = 0; y < kLado; ++y) {
      for (int x = 0; x < kLado; ++x) imagen->SetPixel(x, y, fila.pintor(x, y));
    }
    material->SetMainTexture(TextureImage::Register(std::string("TexturasCiudad/") + fila.nombre, imagen));
  }
  platform::Resources::Register<Material>(std::string("MaterialesCiudad/") + fila.nombre, material);
  return material;
}

}  // namespace

void MaterialesCiudad::Registrar() {
  auto& materiales = Materiales();
  // The first row fills slot 0, so a filled slot 0 means the work is done.
  if (materiales[0]) return;
  for (const Fila& fila : Filas()) materiales[static_cast<int>(fila.material)] = Crear(fila);
}

// The reference points into a static array, so it stays valid between calls.
const std::shared_ptr<Material>& MaterialesCiudad::Get(MaterialCiudad m) {
  Registrar();
  return Materiales()[static_cast<int>(m)];
}

float MaterialesCiudad::Metros(MaterialCiudad m) { return Filas()[static_cast<int>(m)].metros; }
