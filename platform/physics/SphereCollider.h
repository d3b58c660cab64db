// A sphere collider of `radius` around `center` (scaled by the largest axis of the object's scale).
#pragma once

#include "platform/physics/Collider.h"

namespace platform {

class SphereCollider : public Collider {
 public:
  SphereCollider() = default;
  explicit SphereCollider(float sphere_radius, Vector3 sphere_center = Vector3(0))
      : radius(this, sphere_radius) {
    center = sphere_center;
  }

  ColliderField<float> radius{this, 0.5f};

 protected:
  btCollisionShape* CreateShape(Vector3 scale) const override;
  void AppendShapeKey(std::vector<float>& key) const override;
};

}  // namespace platform
