// What a collision-enter callback receives: the other party of a contact pair that began
// touching in the last physics step, how fast they met and where they touch.
#pragma once

#include <vector>

#include "platform/math/Math.h"

namespace platform {

class Collider;
class RigidBody;
class SceneObject;

struct ContactPoint {
  Vector3 point{0};
  // Unit normal pointing away from the other collider, toward the one receiving the callback.
  Vector3 normal{0};
  float separation = 0;  // negative while penetrating
  Collider* this_collider = nullptr;
  Collider* other_collider = nullptr;
};

struct Collision {
  Collider* collider = nullptr;    // the other collider (of the first contact point)
  RigidBody* rigidbody = nullptr;  // the other's body; null for static geometry
  SceneObject* object = nullptr;   // the other's body object, else its collider's object
  // Velocity of the receiver minus the other's, at the first contact point, taken before the
  // step that resolved the hit (after it the bodies no longer approach).
  Vector3 relative_velocity{0};
  Vector3 impulse{0};  // total impulse the solver applied to the receiver in that step
  std::vector<ContactPoint> contacts;
};

}  // namespace platform
