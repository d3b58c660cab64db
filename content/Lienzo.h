// A small canvas for pictures made in code: shapes given as signed distances in pixels
// (negative inside), painted over each other with a one-pixel soft edge so they stay
// clean when the overlay scales them.
#pragma once

#include <cmath>
#include <concepts>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/math/Math.h"
#include "platform/overlay/Texture.h"
#include "platform/render/TextureImage.h"

class Lienzo {
 public:
  // A rectangle in pixels (x right, y down), corners x0, y0 to x1, y1.
  struct Caja {
    float x0, y0, x1, y1;

    // Reaching farther than any picture, for shapes that may cover any pixel.
    static constexpr Caja Todo() { return {-1e9f, -1e9f, 1e9f, 1e9f}; }
    Caja Crecida(float r) const { return {x0 - r, y0 - r, x1 + r, y1 + r}; }
    Caja Desplazada(float dx, float dy) const { return {x0 + dx, y0 + dy, x1 + dx, y1 + dy}; }
    Caja Envolvente(const Caja& o) const;  // the smallest box round both
    float Area() const { return (x1 - x0) * (y1 - y0); }
    bool Contiene(float x, float y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
  };

  // A distance function: any callable taking x and y, shared by the copies of a shape. Shapes
  // nest a dozen deep and are asked at every pixel; a call through here passes the point in
  // registers, where one through std::function passes it through memory.
  class Distancia {
   public:
    template <class D>
      requires(!std::same_as<D, Distancia> && std::is_invocable_r_v<float, D&, float, float>)
    Distancia(D d)
        : estado_(std::make_shared<D>(std::move(d))),
          llamar_([](void* estado, float x, float y) -> float { return (*static_cast<D*>(estado))(x, y); }) {}

    float operator()(float x, float y) const { return llamar_(estado_.get(), x, y); }

   private:
    std::shared_ptr<void> estado_;
    float (*llamar_)(void* estado, float x, float y);
  };

  // A shape: the distance from a pixel centre (x right, y down, in pixels) to its edge, and
  // a box round it. Outside the box the distance is at least a pixel more than the way to
  // the box, so the shape covers nothing there, nor does the shape grown by r outside the
  // box grown by r. A distance given alone (any callable) has no bounds: its box is Todo().
  struct Forma {
    template <class D>
      requires(!std::same_as<D, Forma> && std::is_invocable_r_v<float, D&, float, float>)
    Forma(D d, Caja c = Caja::Todo()) : distancia(std::move(d)), caja(c) {}

    float operator()(float x, float y) const { return distancia(x, y); }

    Distancia distancia;
    Caja caja;
  };

  Lienzo(int ancho, int alto);

  int Ancho() const { return imagen_->width; }
  int Alto() const { return imagen_->height; }

  // Paints the shape in a flat colour over what is there.
  void Pintar(const Forma& forma, platform::Color color);
  // Paints the shape with a colour that varies from the picture's top row (arriba) to its
  // bottom; only the pixels whose centres are within `zona`.
  void PintarDegradado(const Forma& forma, platform::Color arriba, platform::Color abajo, Caja zona = Caja::Todo());
  // Registers the picture under `ruta` and returns its overlay handle.
  platform::Texture Registrar(const std::string& ruta);

  // std::min, std::max and std::clamp of floats, to the bit, taken by value: shapes ask them
  // at every pixel, and the standard ones take references, which a sanitizer build keeps in
  // memory, guarded.
  static float Menor(float a, float b) { return b < a ? b : a; }
  static float Mayor(float a, float b) { return a < b ? b : a; }
  static float Acotar(float v, float desde, float hasta) { return Menor(Mayor(v, desde), hasta); }

  // The length of (x, y) worked out as glibc's hypotf does (in double, rounded once to
  // float), so to the bit the same, without the call: shapes ask it at nearly every pixel.
  static float Largo(float x, float y) {
    return static_cast<float>(std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y));
  }

  // Shapes.
  static Forma Circulo(float cx, float cy, float r);
  static Forma Anillo(float cx, float cy, float r, float grosor);
  static Forma Rectangulo(float x0, float y0, float x1, float y1, float radio_esquina = 0);
  static Forma Segmento(platform::Vector2 a, platform::Vector2 b, float grosor);
  // A convex polygon, corners in either winding.
  static Forma Poligono(std::initializer_list<platform::Vector2> esquinas);
  static Forma Union(Forma a, Forma b);
  static Forma Resta(Forma a, Forma b);  // a without b

 private:
  std::shared_ptr<platform::TextureImage> imagen_;
};
