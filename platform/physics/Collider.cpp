/*
 * Keeps a collider registered with the current physics world while enabled.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"

namespace platform {

void MarkColliderChanged(Collider& collider) {
  if (collider.world_) collider.world_->MarkChanged(collider);
}

Collider::~Collider() { LeaveWorld(); }

void Collider::OnEnable() {
  world_ = PhysicsWorld::Current();
  if (world_) world_->Add(*this);
}

void Collider::OnDisable() { LeaveWorld(); }

void Collider::LeaveWorld() {
  if (!world_) return;
  PhysicsWorld* world = world_;
  // Cleared first, so a disable followed by one or more destructor calls removes the collider only
  // once.
  world_ = nullptr;
  world->Remove(*this);
}

}  // namespace platform
