#include "world/PlanoMiniMapa.h"

#include <algorithm>
#include <cmath>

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
// shape covers, so the roads keep clean edges when the map shrinks them.
class Pintor {
 public:
  Pintor(platform::TextureImage& imagen, const PlanoMiniMapa::Limites& limites)
      : imagen_(imagen), limites_(limites), escala_(PlanoMiniMapa::Pixeles(limites) / Tamano(limites)) {}

  // A stroke `ancho` metres wide from a to b, with round ends.
  void Tramo(Vector2 a, Vector2 b, float ancho, Color color) {
    const float radio = ancho * 0.5f;
    const Vector2 ab = b - a;
    const float l2 = std::max(glm::dot(ab, ab), 1e-6f);
    Pintar(glm::min(a, b) - radio, glm::max(a, b) + radio, color, [&](Vector2 p) {
      const float t = std::clamp(glm::dot(p - a, ab) / l2, 0.0f, 1.0f);
      return glm::length(p - (a + ab * t)) - radio;
    });
  }

  void Rectangulo(Vector2 min, Vector2 max, Color color) {
    const Vector2 centro = (min + max) * 0.5f, medio = (max - min) * 0.5f;
    Pintar(min, max, color, [&](Vector2 p) {
      const Vector2 q = glm::abs(p - centro) - medio;
      return glm::length(glm::max(q, Vector2(0))) + std::min(std::max(q.x, q.y), 0.0f);
    });
  }

 private:
  static Vector2 Tamano(const PlanoMiniMapa::Limites& l) { return glm::max(l.Tamano(), Vector2(1e-3f)); }

  // `distancia` in metres from a ground point to the shape's edge, negative inside; only
  // the pixels round the shape's box are looked at.
  template <typename Distancia>
  void Pintar(Vector2 min, Vector2 max, Color color, const Distancia& distancia) {
    const float metros_pixel = 1.0f / std::min(escala_.x, escala_.y);
    const Vector2 desde = PlanoMiniMapa::Pixel(limites_, Vector3(min.x, 0, max.y));
    const Vector2 hasta = PlanoMiniMapa::Pixel(limites_, Vector3(max.x, 0, min.y));
    const int x0 = std::max(0, static_cast<int>(std::floor(desde.x)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(desde.y)) - 1);
    const int x1 = std::min(imagen_.width - 1, static_cast<int>(std::ceil(hasta.x)) + 1);
    const int y1 = std::min(imagen_.height - 1, static_cast<int>(std::ceil(hasta.y)) + 1);
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        const Vector2 p(limites_.min.x + (static_cast<float>(x) + 0.5f) / escala_.x,
                        limites_.max.y - (static_cast<float>(y) + 0.5f) / escala_.y);
        const float cobertura = std::clamp(0.5f - distancia(p) / metros_pixel, 0.0f, 1.0f);
        if (cobertura > 0) Mezclar(x, y, color, cobertura);
      }
    }
  }

  void Mezclar(int x, int y, Color color, float cobertura) {
    const Color fondo = imagen_.GetPixel(x, y);
    auto canal = [&](float c, float f) { return f + (c - f) * cobertura; };
    imagen_.SetPixel(x, y, Color{canal(color.r, fondo.r), canal(color.g, fondo.g), canal(color.b, fondo.b), 1});
  }

  platform::TextureImage& imagen_;
  PlanoMiniMapa::Limites limites_;
  Vector2 escala_;  // pixels per metre, across and down
};

}  // namespace

PlanoMiniMapa::Limites PlanoMiniMapa::Abarcar(const RedViaria& red, float margen) {
  if (red.Vacia()) return {};
  Limites l{Vector2(1e30f), Vector2(-1e30f)};
  for (const RedViaria::Tramo& t : red.Tramos()) {
    for (int nodo : {t.a, t.b}) {
      const Vector2 p = Suelo(red.Nodos()[nodo].posicion);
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
  return glm::max(glm::round(tamano * escala), Vector2(1));
}

Vector2 PlanoMiniMapa::Pixel(const Limites& limites, Vector3 punto) {
  const Vector2 tamano = glm::max(limites.Tamano(), Vector2(1e-3f));
  const Vector2 pixeles = Pixeles(limites);
  return {(punto.x - limites.min.x) / tamano.x * pixeles.x, (limites.max.y - punto.z) / tamano.y * pixeles.y};
}

platform::Texture PlanoMiniMapa::Dibujar(const RedViaria& red, const Limites& limites, const std::string& ruta) {
  const Vector2 pixeles = Pixeles(limites);
  auto imagen = std::make_shared<platform::TextureImage>(static_cast<int>(pixeles.x), static_cast<int>(pixeles.y), kSuelo);
  imagen->repeat = false;
  Pintor pintor(*imagen, limites);
  const Limites ciudad = Abarcar(red, 0);
  if (!red.Vacia()) {
    pintor.Rectangulo(ciudad.min - kAnchoBorde, ciudad.max + kAnchoBorde, kBorde);
    pintor.Rectangulo(ciudad.min, ciudad.max, kManzana);
  }
  for (const RedViaria::Tramo& t : red.Tramos()) {
    const Color color = t.superficie == TipoSuperficie::tierra ? kTierra : kAsfalto;
    pintor.Tramo(Suelo(red.Nodos()[t.a].posicion), Suelo(red.Nodos()[t.b].posicion), t.ancho, color);
  }
  return platform::TextureImage::Register(ruta, std::move(imagen));
}

platform::Texture PlanoMiniMapa::Colocar(platform::Scene& scene, platform::Transform& raiz, const RedViaria& red,
                                         const Limites& limites, const std::string& ruta,
                                         std::shared_ptr<platform::Material> material, int capa) {
  const platform::Texture plano = Dibujar(red, limites, ruta);
  platform::SceneObject* placa = scene.CreateObject("PlanoMiniMapa", &raiz.object());
  placa->SetLayer(capa);
  const Vector2 centro = (limites.min + limites.max) * 0.5f;
  placa->transform().SetPositionAndRotation(Vector3(centro.x, kAlturaPlaca, centro.y), platform::math::Identity());
  placa->AddComponent<platform::MeshRenderer>(platform::MeshBuilder::Plane(limites.Tamano()), std::move(material));
  return plano;
}
