// The follow step shared by the minimap camera and its markers: take the followed
// object's ground position (x, z) and heading, keep one's own height, pitch and roll.
#pragma once

#include "platform/math/Math.h"

namespace platform {
class Transform;
}

class SeguimientoMiniMap {
 public:
  // The rotation with its heading taken out. Kept once at start rather than read back
  // each frame: a camera looking straight down cannot tell heading from roll, so a
  // per-frame read-back would let the two trade places.
  static platform::Quaternion Inclinacion(const platform::Transform& propio);
  static void Seguir(platform::Transform& propio, const platform::Transform& objetivo,
                     const platform::Quaternion& inclinacion);
};
