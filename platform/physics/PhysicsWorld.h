// The physics service: one Bullet world (its own broadphase) stepped at the engine's fixed
// step. Install it with engine.SetPhysics(std::make_unique<PhysicsWorld>()) before creating
// physics components; they join the world that is current when they are enabled.
//
// One Step: what scripts changed is picked up (the colliders marked since the last step for new
// fields, layers or poses; bodies moved from outside are teleported) → drag → the wheels push their bodies → one Bullet
// step → fast bodies are swept so they cannot pass through thin walls → poses written back to
// the transforms → collision-enter and trigger-enter callbacks for the pairs that began
// touching in this step.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/math/Math.h"
#include "platform/physics/RaycastHit.h"
#include "platform/scene/Engine.h"

class btCollisionShape;
class btDiscreteDynamicsWorld;

namespace platform {

class Collider;
class RigidBody;
class WheelCollider;

class PhysicsWorld : public PhysicsService {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The most recently created world still alive, or null.
  static PhysicsWorld* Current();

  void Step(double step) override;
  void Clear() override;

  Vector3 Gravity() const;
  void SetGravity(Vector3 gravity);

  // Layer collision matrix (layers 0..31); symmetric.
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;
  void IgnoreCollision(Collider& a, Collider& b, bool ignore);

  // Nearest hit along `direction` (any length) within max_distance. `ignore` excludes one
  // body's colliders (a wheel's own car).
  bool Raycast(Vector3 origin, Vector3 direction, float max_distance, RaycastHit& hit,
               uint32_t layer_mask, bool hit_triggers, const RigidBody* ignore = nullptr);
  std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float max_distance,
                                     uint32_t layer_mask, bool hit_triggers);

  size_t BodyCount() const;

  // Component side: registration as components are enabled and disabled.
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(RigidBody& body);
  void Remove(RigidBody& body);
  void Add(WheelCollider& wheel);
  void Remove(WheelCollider& wheel);
  // A collider's fields, pose, scale or layer may have changed: the next step looks at it.
  void MarkChanged(Collider& collider);
  // Brings Bullet's view up to date (shapes, bodies, statics) if anything is dirty.
  void Prepare();
  // Layers a body on `layer` collides with (the row of the collision matrix as a mask).
  uint32_t CollisionMask(int layer) const;
  btDiscreteDynamicsWorld& Native();
  btCollisionShape& EmptyShape();
  void AddNative(RigidBody& body);

 private:
  struct Impl;

  void Rebuild();
  void AttachColliders(std::unordered_map<RigidBody*, std::vector<Collider*>>& wanted);
  void SyncColliders();
  void DetachCollider(Collider& collider);
  void StepWheels(float step);
  void SweepFastBodies();
  void DeliverContacts();

  std::unique_ptr<Impl> impl_;
  bool dirty_ = false;
};

}  // namespace platform
