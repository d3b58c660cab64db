#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletConvert.h"

namespace platform {

// The radius scales with the larger of the two cross axes, the length with the capsule's axis.
btCollisionShape* CapsuleCollider::CreateShape(Vector3 scale) const {
  Vector3 s = glm::abs(scale);
  float along = s[direction];
  float across = std::max(s[(direction + 1) % 3], s[(direction + 2) % 3]);
  float r = std::max(1e-3f, radius * across);
  float cylinder = std::max(0.0f, height * along - 2.0f * r);
  switch (direction) {
    case kX: return new btCapsuleShapeX(r, cylinder);
    case kZ: return new btCapsuleShapeZ(r, cylinder);
    default: return new btCapsuleShape(r, cylinder);
  }
}

void CapsuleCollider::AppendShapeKey(std::vector<float>& key) const {
  key.insert(key.end(), {radius, height, static_cast<float>(direction)});
}

}  // namespace platform
