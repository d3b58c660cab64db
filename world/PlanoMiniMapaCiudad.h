// Draws the minimap plan of the generated map that was chosen (city, skeleton city or
// container depot) once the city generator has built it, and hands the picture to the
// scenario texture the challenge environment shows. Goes on an object created after the
// city generator and before the challenge environment: the map exists only once the scene
// wakes, and the environment picks the minimap's picture as it wakes.
#pragma once

#include <memory>

#include "platform/overlay/Texture.h"
#include "platform/scene/Component.h"

namespace platform {
class Material;
}

class GestionadorCiudades;

class PlanoMiniMapaCiudad : public platform::Component {
 public:
  // Ground drawn round the ring road. The map shows 300 m either side of the car, up to
  // 425 m to a corner when it turns, and the car gets no further out than the perimeter's
  // wall: so far the plate never shows its edge.
  static constexpr float kMargen = 430;

  GestionadorCiudades* ciudades = nullptr;
  std::shared_ptr<platform::Material> base_minimap;  // the minimap's base material
  platform::Texture* textura = nullptr;  // the generated scenarios' minimap picture, filled in
  int capa = 0;  // the layer only the minimap camera draws

  void OnCreate() override;
};
