#include "content/Lienzo.h"

#include <algorithm>
#include <cmath>
#include <vector>

using platform::Color;
using platform::Vector2;

Lienzo::Lienzo(int ancho, int alto)
    : imagen_(std::make_shared<platform::TextureImage>(ancho, alto, Color{1, 1, 1, 0})) {
  // Stretched pictures must not bleed their opposite edge into the border.
  imagen_->repeat = false;
}

void Lienzo::Pintar(const Forma& forma, Color color) { PintarDegradado(forma, color, color); }

void Lienzo::PintarDegradado(const Forma& forma, Color arriba, Color abajo) {
  const float alto = static_cast<float>(std::max(1, Alto() - 1));
  for (int y = 0; y < Alto(); ++y) {
    const float t = static_cast<float>(y) / alto;
    const Color c{platform::math::Lerp(arriba.r, abajo.r, t), platform::math::Lerp(arriba.g, abajo.g, t),
                  platform::math::Lerp(arriba.b, abajo.b, t), platform::math::Lerp(arriba.a, abajo.a, t)};
    for (int x = 0; x < Ancho(); ++x) {
      const float d = forma(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      const float cobertura = std::clamp(0.5f - d, 0.0f, 1.0f);
      if (cobertura > 0) Mezclar(x, y, c, cobertura);
    }
  }
}

// Straight (not premultiplied) alpha, "over".
void Lienzo::Mezclar(int x, int y, Color color, float cobertura) {
  const Color fondo = imagen_->GetPixel(x, y);
  const float a = color.a * cobertura;
  const float salida = a + fondo.a * (1 - a);
  if (salida <= 0) return;
  auto canal = [&](float c, float f) { return (c * a + f * fondo.a * (1 - a)) / salida; };
  imagen_->SetPixel(x, y, Color{canal(color.r, fondo.r), canal(color.g, fondo.g), canal(color.b, fondo.b), salida});
}

platform::Texture Lienzo::Registrar(const std::string& ruta) {
  imagen_->Changed();
  return platform::TextureImage::Register(ruta, imagen_);
}

Lienzo::Forma Lienzo::Circulo(float cx, float cy, float r) {
  return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

Lienzo::Forma Lienzo::Anillo(float cx, float cy, float r, float grosor) {
  return [=](float x, float y) { return std::fabs(std::hypot(x - cx, y - cy) - r) - grosor * 0.5f; };
}

Lienzo::Forma Lienzo::Rectangulo(float x0, float y0, float x1, float y1, float radio_esquina) {
  const float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
  const float hx = (x1 - x0) * 0.5f - radio_esquina, hy = (y1 - y0) * 0.5f - radio_esquina;
  return [=](float x, float y) {
    const float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
    const float fuera = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return fuera + std::min(std::max(qx, qy), 0.0f) - radio_esquina;
  };
}

Lienzo::Forma Lienzo::Segmento(Vector2 a, Vector2 b, float grosor) {
  return [=](float x, float y) {
    const Vector2 p(x, y), ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t)) - grosor * 0.5f;
  };
}

// The largest signed distance to the edge lines: exact inside, and close enough outside
// for a one-pixel soft edge.
Lienzo::Forma Lienzo::Poligono(std::initializer_list<Vector2> esquinas) {
  std::vector<Vector2> v(esquinas);
  float area = 0;
  for (size_t i = 0; i < v.size(); ++i) {
    const Vector2 a = v[i], b = v[(i + 1) % v.size()];
    area += a.x * b.y - b.x * a.y;
  }
  const float sentido = area > 0 ? 1.0f : -1.0f;
  return [v, sentido](float x, float y) {
    float d = -1e9f;
    for (size_t i = 0; i < v.size(); ++i) {
      const Vector2 a = v[i], b = v[(i + 1) % v.size()];
      const Vector2 borde = glm::normalize(b - a);
      const Vector2 normal = sentido * Vector2(borde.y, -borde.x);
      d = std::max(d, glm::dot(Vector2(x, y) - a, normal));
    }
    return d;
  };
}

Lienzo::Forma Lienzo::Union(Forma a, Forma b) {
  return [a = std::move(a), b = std::move(b)](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

Lienzo::Forma Lienzo::Resta(Forma a, Forma b) {
  return [a = std::move(a), b = std::move(b)](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}
