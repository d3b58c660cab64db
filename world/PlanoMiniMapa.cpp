/*
 * Turns a road network into a minimap picture and hangs a plate of the same ground size over the
 * world. Abarcar measures the roads, Pixeles fixes the picture's size and Pixel maps ground to
 * picture, and Pintor paints through that same mapping, so shapes and plate agree as long as one
 * Limites value is used throughout. Dibujar paints from the bottom layer up and registers the
 * result; Colocar calls it and then builds the plate. Ground positions are Vector2 values whose y
 * holds world z.
 */
#include "world/PlanoMiniMapa.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextureImage.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "world/RedViaria.h"

using platform::Color;
using platform::Vector2;
using platform::Vector3;

namespace {

constexpr float kAnchoBorde = 3;  // m: the rim round the built-up ground

Vector2 Suelo(Vector3 p) { return {p.x, p.z}; }

// Paints ground shapes given in metres onto the picture, each pixel by how much of it the
// shape covers, so the roads keep clean edges when the map shrinks them. Works on the
// bytes: a whole city is a million pixels, drawn while the race scene loads.
class Pintor {
 public:
  // Keeps a reference to the picture, which must outlive the painter, but its own copy of the
  // limits.
  Pintor(platform::TextureImage& imagen, const PlanoMiniMapa::Limites& limites)
      : imagen_(imagen), limites_(limites), escala_(PlanoMiniMapa::Pixeles(limites) / Tamano(limites)) {}

  // A stroke `ancho` metres wide from a to b, with round ends.
  void Tramo(Vector2 a, Vector2 b, float ancho, Color color) {
    const float radio = ancho * 0.5f;
    const Vector2 ab = b - a;
    // The floor keeps the division below finite when a and b coincide; t is then 0 and the stroke
    // becomes a round dot.
    const float l2 = std::max(glm::dot(ab, ab), 1e-6f);
    // Rounding the picture to whole pixels can leave the two scales slightly different; the
    // smaller one gives the larger pixel, so the soft edge is at least a pixel wide both ways.
    const float metros_pixel = 1.0f / std::min(escala_.x, escala_.y);
    const Caja caja = CajaPixeles(glm::min(a, b) - radio, glm::max(a, b) + radio);
    const Bytes bytes = ABytes(color);
    // Only the pixels on the edge need the root.
    const float lleno = std::max(radio - metros_pixel * 0.5f, 0.0f), vacio = radio + metros_pixel * 0.5f;
    for (int y = caja.y0; y <= caja.y1; ++y) {
      for (int x = caja.x0; x <= caja.x1; ++x) {
        const Vector2 p = Centro(x, y);
        // Nearest point of the segment: t is clamped to its ends, which is what rounds them.
        const float t = std::clamp(glm::dot(p - a, ab) / l2, 0.0f, 1.0f);
        const Vector2 d = p - (a + ab * t);
        const float d2 = glm::dot(d, d);
        if (d2 >= vacio * vacio) continue;
        // Coverage falls from 1 to 0 over one pixel centred on the rim. With 2 m pixels and a 16 m
        // road, radio is 8, lleno 7 and vacio 9; a centre 8.5 m away gets 0.5 - 0.5 / 2 = 0.25.
        Mezclar(x, y, bytes, d2 <= lleno * lleno ? 1.0f : 0.5f - (std::sqrt(d2) - radio) / metros_pixel);
      }
    }
  }

  // Each pixel by the share of its square inside the rectangle.
  void Rectangulo(Vector2 min, Vector2 max, Color color) {
    const Vector2 desde = ArribaIzquierda(min, max), hasta = AbajoDerecha(min, max);
    const Caja caja = CajaPixeles(min, max);
    const Bytes bytes = ABytes(color);
    // Overlap of pixel i, which spans i to i + 1, with the interval a to b: for 2.25 to 5, pixel 2
    // gets 0.75, pixels 3 and 4 get 1 and pixel 5 gets 0. The row's share times the column's is
    // the area covered.
    auto dentro = [](int i, float a, float b) {
      const float f = static_cast<float>(i);
      return std::clamp(std::min(f + 1, b) - std::max(f, a), 0.0f, 1.0f);
    };
    for (int y = caja.y0; y <= caja.y1; ++y) {
      const float fila = dentro(y, desde.y, hasta.y);
      for (int x = caja.x0; x <= caja.x1; ++x) Mezclar(x, y, bytes, fila * dentro(x, desde.x, hasta.x));
    }
  }

 private:
  struct Bytes {
    uint8_t c[4];
  };
  // Both ends are inclusive. A shape wholly off the picture leaves a start beyond its end, so the
  // loops do nothing.
  struct Caja {
    int x0, y0, x1, y1;
  };

  // The same 1 mm floor as in Pixeles and Pixel; it avoids dividing by zero for empty limits and
  // keeps the scales consistent.
  static Vector2 Tamano(const PlanoMiniMapa::Limites& l) { return glm::max(l.Tamano(), Vector2(1e-3f)); }

  static Bytes ABytes(Color color) {
    // Clamped before the cast so that out-of-range colours cannot wrap; 0.86 becomes 219.
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {{byte(color.r), byte(color.g), byte(color.b), 255}};
  }

  // A ground box's corners in the picture (north is up).
  Vector2 ArribaIzquierda(Vector2 min, Vector2 max) const {
    return PlanoMiniMapa::Pixel(limites_, Vector3(min.x, 0, max.y));
  }
  Vector2 AbajoDerecha(Vector2 min, Vector2 max) const {
    return PlanoMiniMapa::Pixel(limites_, Vector3(max.x, 0, min.y));
  }

  // The pixels round a ground box, clipped to the picture.
  Caja CajaPixeles(Vector2 min, Vector2 max) const {
    const Vector2 desde = ArribaIzquierda(min, max), hasta = AbajoDerecha(min, max);
    // One spare pixel on each side takes in the soft edge of a stroke, which reaches half a pixel
    // past its radius.
    return {std::max(0, static_cast<int>(std::floor(desde.x)) - 1), std::max(0, static_cast<int>(std::floor(desde.y)) - 1),
            std::min(imagen_.width - 1, static_cast<int>(std::ceil(hasta.x)) + 1),
            std::min(imagen_.height - 1, static_cast<int>(std::ceil(hasta.y)) + 1)};
  }

  // The ground point at a pixel's centre.
  Vector2 Centro(int x, int y) const {
    // The inverse of PlanoMiniMapa::Pixel, taken at the half pixel; z decreases as rows go down.
    return {limites_.min.x + (static_cast<float>(x) + 0.5f) / escala_.x,
            limites_.max.y - (static_cast<float>(y) + 0.5f) / escala_.y};
  }

  // Does no bounds check: x and y must come from a box clipped by CajaPixeles.
  void Mezclar(int x, int y, const Bytes& color, float cobertura) {
    if (cobertura <= 0) return;
    uint8_t* pixel = &imagen_.rgba[(static_cast<size_t>(y) * static_cast<size_t>(imagen_.width) + static_cast<size_t>(x)) * 4];
    if (cobertura >= 1) {
      std::copy(color.c, color.c + 4, pixel);
      return;
    }
    // Alpha keeps its value here. The added 0.5 makes the cast round instead of truncate: 20
    // blended halfway to 219 gives 119.5 + 0.5, stored as 120.
    for (int k = 0; k < 3; ++k) {
      const float f = pixel[k];
      pixel[k] = static_cast<uint8_t>(f + (static_cast<float>(color.c[k]) - f) * cobertura + 0.5f);
    }
  }

  platform::TextureImage& imagen_;
  PlanoMiniMapa::Limites limites_;
  Vector2 escala_;  // pixels per metre, across and down
};

}  // namespace

PlanoMiniMapa::Limites PlanoMiniMapa::Abarcar(const RedViaria& red, float margen) {
  if (red.Vacia()) return {};
  // Starts inside out so that the first road end replaces both corners.
  Limites l{Vector2(1e30f), Vector2(-1e30f)};
  for (const RedViaria::Tramo& t : red.Tramos()) {
    for (int nodo : {t.a, t.b}) {
      const Vector2 p = Suelo(red.Nodos()[nodo].posicion);
      // Half the width on both axes leaves room for the round ends: a 16 m road from (0, 0) to
      // (100, 0) spans (-8, -8) to (108, 8) before the margin.
      l.min = glm::min(l.min, p - t.ancho * 0.5f);
      l.max = glm::max(l.max, p + t.ancho * 0.5f);
    }
  }
  l.min -= margen;
  l.max += margen;
  return l;
}

Vector2 PlanoMiniMapa::Pixeles(const Limites& limites) {
  const Vector2 tamano = glm::max(limites.Tamano(), Vector2(1e-3f));
  const float escala = static_cast<float>(kLadoMayor) / std::max(tamano.x, tamano.y);
  // Ground of 2000 by 1000 m gives 1024 by 512 pixels; a very thin strip still gets one pixel
  // across.
  return glm::max(glm::round(tamano * escala), Vector2(1));
}

Vector2 PlanoMiniMapa::Pixel(const Limites& limites, Vector3 punto) {
  const Vector2 tamano = glm::max(limites.Tamano(), Vector2(1e-3f));
  const Vector2 pixeles = Pixeles(limites);
  // Not clamped, so points outside the limits fall outside the picture. With x from -1000 to 1000
  // and z from -500 to 500, the point x = 0, z = 500 lands at (512, 0).
  return {(punto.x - limites.min.x) / tamano.x * pixeles.x, (limites.max.y - punto.z) / tamano.y * pixeles.y};
}

platform::Texture PlanoMiniMapa::Dibujar(const RedViaria& red, const Limites& limites, std::span<const Mancha> manchas,
                                         const std::string& ruta) {
  const Vector2 pixeles = Pixeles(limites);
  auto imagen = std::make_shared<platform::TextureImage>(static_cast<int>(pixeles.x), static_cast<int>(pixeles.y), kSuelo);
  imagen->repeat = false;
  Pintor pintor(*imagen, limites);
  // Measured again without margin, because `limites` may reach well past the roads and the rim
  // belongs at the built-up edge.
  const Limites ciudad = Abarcar(red, 0);
  if (!red.Vacia()) {
    const Vector2 fuera_min = ciudad.min - kAnchoBorde, fuera_max = ciudad.max + kAnchoBorde;
    // The south and north strips run the full width, corners included; the west and east ones fill
    // only the height between them.
    pintor.Rectangulo(fuera_min, {fuera_max.x, ciudad.min.y}, kBorde);
    pintor.Rectangulo({fuera_min.x, ciudad.max.y}, fuera_max, kBorde);
    pintor.Rectangulo({fuera_min.x, ciudad.min.y}, {ciudad.min.x, ciudad.max.y}, kBorde);
    pintor.Rectangulo({ciudad.max.x, ciudad.min.y}, {fuera_max.x, ciudad.max.y}, kBorde);
    pintor.Rectangulo(ciudad.min, ciudad.max, kManzana);
  }
  for (const Mancha& m : manchas) pintor.Rectangulo(m.zona.min, m.zona.max, m.color);
  // Painted last: later shapes cover earlier ones, so roads stay visible across blocks and
  // patches. Where roads cross, the later stretch wins.
  for (const RedViaria::Tramo& t : red.Tramos()) {
    const Color color = t.superficie == TipoSuperficie::tierra ? kTierra : kAsfalto;
    pintor.Tramo(Suelo(red.Nodos()[t.a].posicion), Suelo(red.Nodos()[t.b].posicion), t.ancho, color);
  }
  return platform::TextureImage::Register(ruta, std::move(imagen));
}

platform::Texture PlanoMiniMapa::Colocar(platform::Scene& scene, platform::Transform& raiz, const RedViaria& red,
                                         const Limites& limites, std::span<const Mancha> manchas,
                                         const std::string& ruta, std::shared_ptr<platform::Material> material,
                                         int capa) {
  const platform::Texture plano = Dibujar(red, limites, manchas, ruta);
  platform::SceneObject* placa = scene.CreateObject("PlanoMiniMapa", &raiz.object());
  placa->SetLayer(capa);
  const Vector2 centro = (limites.min + limites.max) * 0.5f;
  // Centred on the limits and sized by them, so a spot on the plate lies above the ground it
  // depicts.
  placa->transform().SetPositionAndRotation(Vector3(centro.x, kAlturaPlaca, centro.y), platform::math::Identity());
  placa->AddComponent<platform::MeshRenderer>(platform::MeshBuilder::Plane(limites.Tamano()), std::move(material));
  return plano;
}
