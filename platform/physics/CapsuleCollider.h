// A capsule collider: a cylinder with hemispherical ends along one local axis; `height` is the
// full length tip to tip (at least 2 × radius).
#pragma once

#include "platform/physics/Collider.h"

namespace platform {

class CapsuleCollider : public Collider {
 public:
  enum Axis { kX = 0, kY = 1, kZ = 2 };

  CapsuleCollider() = default;
  CapsuleCollider(float capsule_radius, float capsule_height, Axis axis = kY)
      : radius(capsule_radius), height(capsule_height), direction(axis) {}

  float radius = 0.5f;
  float height = 2.0f;
  Axis direction = kY;

 protected:
  btCollisionShape* CreateShape(Vector3 scale) const override;
  void AppendShapeKey(std::vector<float>& key) const override;
};

}  // namespace platform
