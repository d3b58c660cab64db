/*
 * Builds a Bullet hull from scaled points, with those points as the rebuild key.
 */
#include "platform/physics/ConvexHullCollider.h"

#include "platform/physics/BulletConvert.h"

namespace platform {

btCollisionShape* ConvexHullCollider::CreateShape(Vector3 scale) const {
  auto* hull = new btConvexHullShape();
  // False postpones the bounds update to one recalcLocalAabb after the loop.
  for (Vector3 p : points.get()) hull->addPoint(bullet::ToBt(p * scale), false);
  // No points becomes one at the origin.
  if (points.get().empty()) hull->addPoint(btVector3(0, 0, 0), false);
  hull->recalcLocalAabb();
  hull->optimizeConvexHull();
  return hull;
}

void ConvexHullCollider::AppendShapeKey(std::vector<float>& key) const {
  for (Vector3 p : points.get()) key.insert(key.end(), {p.x, p.y, p.z});
}

}  // namespace platform
