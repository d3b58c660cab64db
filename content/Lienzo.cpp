#include "content/Lienzo.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

using platform::Color;
using platform::Vector2;

Lienzo::Lienzo(int ancho, int alto)
    : imagen_(std::make_shared<platform::TextureImage>(ancho, alto, Color{1, 1, 1, 0})) {
  // Stretched pictures must not bleed their opposite edge into the border.
  imagen_->repeat = false;
}

void Lienzo::Pintar(const Forma& forma, Color color) { PintarDegradado(forma, color, color); }

namespace {

// The pixels from..to (past the last) whose centres lie between a and b, within 0..n.
struct Tramo {
  Tramo(float a, float b, int n) : desde(En(std::ceil(a - 0.5f), n)), hasta(En(std::floor(b - 0.5f) + 1, n)) {}
  static int En(float v, int n) { return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(n))); }
  int desde, hasta;
};

// One colour laid over pixels' bytes: straight (not premultiplied) alpha, "over". Along a
// row most pixels are like the one before (the same bytes under the same coverage), and
// come out like it, so the last one is kept.
class Mezcla {
 public:
  explicit Mezcla(Color color) : color_(color) {}

  void Sobre(uint8_t* pixel, float cobertura) {
    uint32_t fondo;
    std::memcpy(&fondo, pixel, 4);
    if (fondo != fondo_ || cobertura != cobertura_) {
      fondo_ = fondo, cobertura_ = cobertura;
      Mezclar(pixel, cobertura);
      std::memcpy(&resultado_, pixel, 4);
    } else {
      std::memcpy(pixel, &resultado_, 4);
    }
  }

 private:
  void Mezclar(uint8_t* pixel, float cobertura) const {
    using platform::TextureImage;
    const float a = color_.a * cobertura;
    const float fondo_a = TextureImage::ChannelValue(pixel[3]);
    const float salida = a + fondo_a * (1 - a);
    if (salida <= 0) return;
    auto canal = [&](float c, uint8_t& f) {
      f = TextureImage::ChannelByte((c * a + TextureImage::ChannelValue(f) * fondo_a * (1 - a)) / salida);
    };
    canal(color_.r, pixel[0]);
    canal(color_.g, pixel[1]);
    canal(color_.b, pixel[2]);
    pixel[3] = TextureImage::ChannelByte(salida);
  }

  Color color_;
  uint32_t fondo_ = 0, resultado_ = 0;
  float cobertura_ = -1;  // none yet
};

}  // namespace

// Only the pixels in the shape's box are asked; outside it the shape covers nothing.
void Lienzo::PintarDegradado(const Forma& forma, Color arriba, Color abajo, Caja zona) {
  const float alto = static_cast<float>(std::max(1, Alto() - 1));
  const Caja& caja = forma.caja;
  const Tramo columnas(std::max(caja.x0, zona.x0), std::min(caja.x1, zona.x1), Ancho());
  const Tramo filas(std::max(caja.y0, zona.y0), std::min(caja.y1, zona.y1), Alto());
  for (int y = filas.desde; y < filas.hasta; ++y) {
    const float t = static_cast<float>(y) / alto;
    const Color c{platform::math::Lerp(arriba.r, abajo.r, t), platform::math::Lerp(arriba.g, abajo.g, t),
                  platform::math::Lerp(arriba.b, abajo.b, t), platform::math::Lerp(arriba.a, abajo.a, t)};
    Mezcla mezcla(c);
    uint8_t* fila = imagen_->rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(Ancho()) * 4;
    for (int x = columnas.desde; x < columnas.hasta; ++x) {
      const float d = forma.distancia(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      const float cobertura = Acotar(0.5f - d, 0, 1);
      if (cobertura > 0) mezcla.Sobre(fila + static_cast<size_t>(x) * 4, cobertura);
    }
  }
}

platform::Texture Lienzo::Registrar(const std::string& ruta) {
  imagen_->Changed();
  return platform::TextureImage::Register(ruta, imagen_);
}

Lienzo::Caja Lienzo::Caja::Envolvente(const Caja& o) const {
  return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

// The boxes of the exact distances below: the shape's own, a pixel wider.

Lienzo::Forma Lienzo::Circulo(float cx, float cy, float r) {
  return {[=](float x, float y) { return Largo(x - cx, y - cy) - r; }, Caja{cx - r, cy - r, cx + r, cy + r}.Crecida(1)};
}

Lienzo::Forma Lienzo::Anillo(float cx, float cy, float r, float grosor) {
  const float fuera = r + grosor * 0.5f;
  return {[=](float x, float y) { return std::fabs(Largo(x - cx, y - cy) - r) - grosor * 0.5f; },
          Caja{cx - fuera, cy - fuera, cx + fuera, cy + fuera}.Crecida(1)};
}

Lienzo::Forma Lienzo::Rectangulo(float x0, float y0, float x1, float y1, float radio_esquina) {
  const float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
  const float hx = (x1 - x0) * 0.5f - radio_esquina, hy = (y1 - y0) * 0.5f - radio_esquina;
  const Caja caja{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
  return {[=](float x, float y) {
            const float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
            // Off a corner's square the way out is along x or y alone, which the length comes
            // to exactly (as +0 where both are nought).
            const float fuera = qx > 0 && qy > 0 ? Largo(qx, qy) : std::fabs(Mayor(qx, 0) + Mayor(qy, 0));
            return fuera + Menor(Mayor(qx, qy), 0) - radio_esquina;
          },
          caja.Crecida(1)};
}

Lienzo::Forma Lienzo::Segmento(Vector2 a, Vector2 b, float grosor) {
  const Caja caja{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  const Vector2 ab = b - a;
  const float largo2 = std::max(glm::dot(ab, ab), 1e-6f);
  // Worked in floats, as glm's vector sums come to, since a sanitizer build keeps each
  // vector in a guarded slot of the stack; divided only where the nearest point is not an end.
  return {[=](float x, float y) {
            const float q = (x - a.x) * ab.x + (y - a.y) * ab.y, t = q <= 0 ? 0 : q >= largo2 ? 1 : q / largo2;
            const float dx = x - (a.x + ab.x * t), dy = y - (a.y + ab.y * t);
            return std::sqrt(dx * dx + dy * dy) - grosor * 0.5f;
          },
          caja.Crecida(grosor * 0.5f + 1)};
}

// The largest signed distance to the edge lines: exact inside, and close enough outside
// for a one-pixel soft edge. Off a sharp corner it grows slower than the way out of any
// box, so it has none.
Lienzo::Forma Lienzo::Poligono(std::initializer_list<Vector2> esquinas) {
  std::vector<Vector2> v(esquinas);
  float area = 0;
  for (size_t i = 0; i < v.size(); ++i) {
    const Vector2 a = v[i], b = v[(i + 1) % v.size()];
    area += a.x * b.y - b.x * a.y;
  }
  const float sentido = area > 0 ? 1.0f : -1.0f;
  // Each edge's line: a corner on it and its outward normal.
  std::vector<std::pair<Vector2, Vector2>> lineas;
  for (size_t i = 0; i < v.size(); ++i) {
    const Vector2 a = v[i], b = v[(i + 1) % v.size()];
    const Vector2 borde = glm::normalize(b - a);
    lineas.push_back({a, sentido * Vector2(borde.y, -borde.x)});
  }
  return [lineas = std::move(lineas)](float x, float y) {
    float d = -1e9f;
    for (const auto& [a, normal] : lineas) d = Mayor(d, (x - a.x) * normal.x + (y - a.y) * normal.y);
    return d;
  };
}

Lienzo::Forma Lienzo::Union(Forma a, Forma b) {
  const Caja caja = a.caja.Envolvente(b.caja);
  return {
      [a = std::move(a.distancia), b = std::move(b.distancia)](float x, float y) { return Menor(a(x, y), b(x, y)); },
      caja};
}

Lienzo::Forma Lienzo::Resta(Forma a, Forma b) {
  const Caja caja = a.caja;
  return {
      [a = std::move(a.distancia), b = std::move(b.distancia)](float x, float y) { return Mayor(a(x, y), -b(x, y)); },
      caja};
}
