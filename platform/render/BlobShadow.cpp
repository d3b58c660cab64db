#include "platform/render/BlobShadow.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/RenderRegistry.h"
#include "platform/scene/SceneObject.h"

namespace platform {

namespace {

// The ray starts a little above the object so that a car sitting on the road still finds it.
constexpr float kRayLift = 0.5f;

}  // namespace

BlobShadow::BlobShadow() { RenderRegistry::Add(this); }

BlobShadow::~BlobShadow() { RenderRegistry::Remove(this); }

void BlobShadow::OnLateUpdate() {
  visible_ = false;
  const Vector3 origin = transform().Position() + Vector3(0, kRayLift, 0);
  const Transform& own_root = transform().Root();
  for (const RaycastHit& hit : Physics::RaycastAll(origin, Vector3(0, -1, 0), max_height + kRayLift, layer_mask)) {
    if (hit.collider && &hit.collider->transform().Root() == &own_root) continue;
    const float height = hit.distance - kRayLift;
    alpha_ = opacity * math::Clamp01(1 - height / max_height);
    ground_point_ = hit.point;
    ground_normal_ = hit.normal;
    visible_ = alpha_ > 0;
    return;
  }
}

void BlobShadow::OnDisable() { visible_ = false; }

}  // namespace platform
