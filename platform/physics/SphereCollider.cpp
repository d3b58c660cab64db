/*
 * Builds Bullet's sphere from the scaled radius and adds the unscaled radius to the shape key.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletConvert.h"

namespace platform {

btCollisionShape* SphereCollider::CreateShape(Vector3 scale) const {
  // Scale (1, -3, 2) gives 3.
  float s = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  return new btSphereShape(std::max(1e-3f, radius * s));
}

void SphereCollider::AppendShapeKey(std::vector<float>& key) const { key.push_back(radius); }

}  // namespace platform
