// The test ground's dressing: the tiled asphalt, lane lines, kerbs, cones, distance
// boards and trees along the runway, and its sky and fog, so that speed and drift read
// on screen. Looks only: nothing here collides.
#pragma once

#include <memory>
#include <string>

#include "platform/math/Math.h"

namespace platform {
class Material;
class Scene;
}  // namespace platform

struct PistaPruebasDecorado {
  // The asphalt material for a slab of this size: 4 m tiles with seams.
  static std::shared_ptr<platform::Material> Asfalto(const std::string& nombre, platform::Vector3 tamano);
  static void Cielo();
  static void Construir(platform::Scene& scene);
};
