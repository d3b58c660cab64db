// A convex collider: the convex hull of `points` (object-local, offset by `center`).
#pragma once

#include <vector>

#include "platform/physics/Collider.h"

namespace platform {

class ConvexHullCollider : public Collider {
 public:
  ConvexHullCollider() = default;
  explicit ConvexHullCollider(std::vector<Vector3> hull_points) : points(this, std::move(hull_points)) {}

  ColliderField<std::vector<Vector3>> points{this, {}};

 protected:
  btCollisionShape* CreateShape(Vector3 scale) const override;
  void AppendShapeKey(std::vector<float>& key) const override;
};

}  // namespace platform
