/*
 * Static front to the current physics world, which is looked up on each call. With no world,
 * queries report no hit and setters do nothing, so callers need no check of their own. The shorter
 * overloads and the linecasts all end in the full Raycast.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"

namespace platform {

bool Physics::Raycast(Vector3 origin, Vector3 direction, float max_distance, RaycastHit& hit,
                      uint32_t layer_mask, bool hit_triggers) {
  PhysicsWorld* world = PhysicsWorld::Current();
  return world && world->Raycast(origin, direction, max_distance, hit, layer_mask, hit_triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float max_distance, uint32_t layer_mask) {
  // Filled in and thrown away; this overload reports only whether something was hit, and leaves
  // hit_triggers at its default.
  RaycastHit hit;
  return Raycast(origin, direction, max_distance, hit, layer_mask);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float max_distance,
                                            uint32_t layer_mask, bool hit_triggers) {
  PhysicsWorld* world = PhysicsWorld::Current();
  // Without a world the result looks the same as a ray that met nothing.
  if (!world) return {};
  return world->RaycastAll(origin, direction, max_distance, layer_mask, hit_triggers);
}

bool Physics::Linecast(Vector3 start, Vector3 end, RaycastHit& hit, uint32_t layer_mask) {
  // The direction goes in unnormalised, with the distance as a separate range: from (0, 0, 0) to
  // (0, 0, 5) it is (0, 0, 5) with range 5. Equal ends give a zero direction and a zero range.
  return Raycast(start, end - start, glm::length(end - start), hit, layer_mask);
}

bool Physics::Linecast(Vector3 start, Vector3 end, uint32_t layer_mask) {
  RaycastHit hit;
  return Linecast(start, end, hit, layer_mask);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->IgnoreLayerCollision(a, b, ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
  PhysicsWorld* world = PhysicsWorld::Current();
  return world && world->GetIgnoreLayerCollision(a, b);
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->IgnoreCollision(a, b, ignore);
}

Vector3 Physics::Gravity() {
  PhysicsWorld* world = PhysicsWorld::Current();
  // Without a world this is Earth's gravity along -y, even after a SetGravity call, since that
  // call stores nothing when there is no world.
  return world ? world->Gravity() : Vector3(0, -9.81f, 0);
}

void Physics::SetGravity(Vector3 gravity) {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->SetGravity(gravity);
}

}  // namespace platform
