#include "platform/physics/BoxCollider.h"

#include <algorithm>

#include "platform/physics/BulletConvert.h"

namespace platform {

btCollisionShape* BoxCollider::CreateShape(Vector3 scale) const {
  Vector3 half = glm::abs(size.get() * scale) * 0.5f;
  half = glm::max(half, Vector3(1e-3f));
  auto* box = new btBoxShape(bullet::ToBt(half));
  // Bullet's margin sits inside the box; keep it small so thin walls stay thin.
  box->setMargin(std::min(0.04f, std::min({half.x, half.y, half.z}) * 0.2f));
  return box;
}

void BoxCollider::AppendShapeKey(std::vector<float>& key) const {
  const Vector3& s = size;
  key.insert(key.end(), {s.x, s.y, s.z});
}

}  // namespace platform
