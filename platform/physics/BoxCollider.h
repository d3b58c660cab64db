// A box collider: an axis-aligned box of `size` in the object's local frame around `center`.
#pragma once

#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider : public Collider {
 public:
  BoxCollider() = default;
  explicit BoxCollider(Vector3 box_size, Vector3 box_center = Vector3(0)) : size(this, box_size) {
    center = box_center;
  }

  ColliderField<Vector3> size{this, Vector3(1)};  // full edge lengths

 protected:
  btCollisionShape* CreateShape(Vector3 scale) const override;
  void AppendShapeKey(std::vector<float>& key) const override;
};

}  // namespace platform
