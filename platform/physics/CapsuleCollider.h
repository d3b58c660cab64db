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
      : radius(this, capsule_radius), height(this, capsule_height), direction(this, axis) {}

  ColliderField<float> radius{this, 0.5f};
  ColliderField<float> height{this, 2.0f};
  ColliderField<Axis> direction{this, kY};

 protected:
  btCollisionShape* CreateShape(Vector3 scale) const override;
  void AppendShapeKey(std::vector<float>& key) const override;
};

}  // namespace platform
