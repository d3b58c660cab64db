// A half-line: where it starts and which way it runs (unit length).
#pragma once

#include "platform/math/Math.h"

namespace platform {

struct Ray {
  Vector3 origin{0};
  Vector3 direction{0, 0, 1};

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace platform
