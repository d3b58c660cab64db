// A small canvas for pictures made in code: shapes given as signed distances in pixels
// (negative inside), painted over each other with a one-pixel soft edge so they stay
// clean when the overlay scales them.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/math/Math.h"
#include "platform/overlay/Texture.h"
#include "platform/render/TextureImage.h"

class Lienzo {
 public:
  // Distance from a pixel centre (x right, y down, in pixels) to the shape's edge.
  using Forma = std::function<float(float x, float y)>;

  Lienzo(int ancho, int alto);

  int Ancho() const { return imagen_->width; }
  int Alto() const { return imagen_->height; }

  // Paints the shape in a flat colour over what is there.
  void Pintar(const Forma& forma, platform::Color color);
  // Paints the shape with a colour that varies from its top row (arriba) to its bottom.
  void PintarDegradado(const Forma& forma, platform::Color arriba, platform::Color abajo);
  // Registers the picture under `ruta` and returns its overlay handle.
  platform::Texture Registrar(const std::string& ruta);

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
  void Mezclar(int x, int y, platform::Color color, float cobertura);

  std::shared_ptr<platform::TextureImage> imagen_;
};
