// The ground tagged "Terreno" under a point, as the vegetation placement aids look for it.
#pragma once

#include "platform/physics/RaycastHit.h"

namespace platform {
class Transform;
}

class SueloTerreno {
 public:
  static constexpr float kAlturaRayo = 200;
  static constexpr float kLongitudRayo = 1000;

  // A ray straight down from (x, 200, z) of `t`; true when the first thing it meets is
  // tagged "Terreno".
  static bool Buscar(const platform::Transform& t, platform::RaycastHit& hit);
};
