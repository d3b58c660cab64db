// The nearest collider a ray or line met, and where.
#pragma once

#include "platform/math/Math.h"

namespace platform {

class Collider;
class RigidBody;

struct RaycastHit {
  Vector3 point{0};
  Vector3 normal{0};  // unit surface normal at the point, facing the ray's origin side
  float distance = 0; // from the ray's origin to the point
  Collider* collider = nullptr;
  RigidBody* rigidbody = nullptr;  // the collider's body; null for static geometry
  int triangle_index = -1;         // for mesh colliders, else -1
};

}  // namespace platform
