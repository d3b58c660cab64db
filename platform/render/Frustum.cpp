#include "platform/render/Frustum.h"

namespace platform {

// Each plane is a sum or difference of the matrix's last row and one of the others
// (Gribb and Hartmann); a point p is inside when dot(plane, (p, 1)) >= 0 for all six.
Frustum::Frustum(const glm::mat4& m) {
  const Vector4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
  const Vector4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
  const Vector4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
  const Vector4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
  planes_[0] = row3 + row0;
  planes_[1] = row3 - row0;
  planes_[2] = row3 + row1;
  planes_[3] = row3 - row1;
  planes_[4] = row3 + row2;
  planes_[5] = row3 - row2;
}

bool Frustum::Intersects(const Bounds& box) const {
  if (box.Empty()) return false;
  for (const Vector4& plane : planes_) {
    // The box corner furthest along the plane's normal.
    const Vector3 far_corner(plane.x >= 0 ? box.max.x : box.min.x, plane.y >= 0 ? box.max.y : box.min.y,
                             plane.z >= 0 ? box.max.z : box.min.z);
    if (glm::dot(Vector3(plane), far_corner) + plane.w < 0) return false;
  }
  return true;
}

}  // namespace platform
