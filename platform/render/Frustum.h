// Engine side: the six planes of a camera's view volume, for skipping what it cannot see.
#pragma once

#include "platform/math/Math.h"
#include "platform/render/Mesh.h"

namespace platform {

class Frustum {
 public:
  // From clip-from-world (projection × view).
  explicit Frustum(const glm::mat4& view_projection);
  // False only when the box lies wholly outside one plane.
  bool Intersects(const Bounds& box) const;

 private:
  Vector4 planes_[6];
};

}  // namespace platform
