// A rigid body: makes its object move under gravity, forces and contacts. The colliders on the
// object and on its descendants (down to the next RigidBody) form its compound shape; the
// world moves the object's transform after each physics step. Setting the transform from
// outside teleports the body (velocities kept).
//
// Drag is ours, not Bullet's: each physics step velocity ← velocity × max(0, 1 − drag × step),
// and the angular velocity alike with the angular drag. The body collides on its object's
// layer (ray casts still see each collider's own layer), and fast bodies are swept so they stop
// at thin walls.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Math.h"
#include "platform/physics/ForceMode.h"
#include "platform/scene/Component.h"

class btRigidBody;
class btCompoundShape;

namespace platform {

class Collider;
class PhysicsWorld;
class WheelCollider;

class RigidBody : public Component {
 public:
  RigidBody() = default;
  explicit RigidBody(float body_mass) : mass_(body_mass) {}
  ~RigidBody() override;

  float Mass() const { return mass_; }
  void SetMass(float mass);  // kg, > 0
  float Drag() const { return drag_; }
  void SetDrag(float drag);  // per second, ≥ 0
  float AngularDrag() const { return angular_drag_; }
  void SetAngularDrag(float drag);
  bool IsKinematic() const { return kinematic_; }
  // A kinematic body is moved only by MovePosition/MoveRotation or its transform; it pushes
  // dynamic bodies and is not pushed back.
  void SetKinematic(bool kinematic);
  bool UseGravity() const { return use_gravity_; }
  void SetUseGravity(bool use);
  // Spin is clamped to this many rad/s after each step, a guard against runaway torques.
  float MaxAngularVelocity() const { return max_angular_velocity_; }
  void SetMaxAngularVelocity(float rad_per_second);

  // World-space velocity of the centre of mass (m/s) and angular velocity (rad/s).
  Vector3 Velocity() const;
  void SetVelocity(Vector3 velocity);
  Vector3 AngularVelocity() const;
  void SetAngularVelocity(Vector3 angular_velocity);
  // Velocity of the body's material at a world point / at a point in the object's frame.
  Vector3 GetPointVelocity(Vector3 world_point) const;
  Vector3 GetRelativePointVelocity(Vector3 local_point) const;

  // Centre of mass in the object's local frame; defaults to the object's origin.
  Vector3 CenterOfMass() const { return center_of_mass_; }
  void SetCenterOfMass(Vector3 local);
  Vector3 WorldCenterOfMass() const;
  // Principal moments of inertia about the centre of mass (kg·m²), from the colliders' bounds.
  Vector3 InertiaTensor() const;

  // The object's pose (not the centre of mass). Setting teleports.
  Vector3 Position() const;
  Quaternion Rotation() const;
  void SetPosition(Vector3 position);
  void SetRotation(Quaternion rotation);
  // Kinematic bodies travel to the target over the next step (so they push what they meet);
  // dynamic bodies are placed there keeping their velocities.
  void MovePosition(Vector3 position);
  void MoveRotation(Quaternion rotation);

  void AddForce(Vector3 force, ForceMode mode = ForceMode::kForce);
  void AddRelativeForce(Vector3 local_force, ForceMode mode = ForceMode::kForce);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::kForce);
  void AddRelativeTorque(Vector3 local_torque, ForceMode mode = ForceMode::kForce);
  void AddForceAtPosition(Vector3 force, Vector3 world_position, ForceMode mode = ForceMode::kForce);

  // Bodies never sleep: the wheels and the game's per-step forces keep cars live anyway, and
  // a sleeping body that misses a teleport is a worse fault than the few microseconds saved.
  bool IsSleeping() const { return false; }

  const std::vector<Collider*>& Colliders() const { return colliders_; }
  const std::vector<WheelCollider*>& Wheels() const { return wheels_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class WheelCollider;

  struct Pending {
    bool has_position = false, has_rotation = false;
    Vector3 position{0};
    Quaternion rotation = math::Identity();
  };

  // Engine side, called by the world.
  void Build(const std::vector<Collider*>& colliders);
  void Unbuild();
  void RebuildCompound();
  void UpdateMassProperties();
  void SyncFromTransform();
  void ApplyPendingMoves();
  void ApplyDrag(float step);
  void RememberVelocities();
  void WriteBack();
  void ClampSpin();
  void UpdateChild(Collider& collider);
  Collider* ColliderAtChild(int index) const;
  Vector3 PreStepPointVelocity(Vector3 world_point) const;
  // Mass felt by an impulse along unit `direction` at `world_point` (0 for kinematic bodies).
  float EffectiveMass(Vector3 world_point, Vector3 direction) const;
  void Teleport(Vector3 position, Quaternion rotation, bool kinematic_sweep);
  // Continuous collision, after the Bullet step: see RigidBody.cpp.
  bool NeedsSweep() const;
  Vector3 SweepCenter(Vector3 center_of_mass, const Quaternion& rotation) const;
  void PullBackTo(float fraction);
  btRigidBody* Live() const;

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angular_drag_ = 0.05f;
  float max_angular_velocity_ = 50.0f;
  bool kinematic_ = false;
  bool use_gravity_ = true;
  Vector3 center_of_mass_{0};

  PhysicsWorld* world_ = nullptr;
  btRigidBody* body_ = nullptr;
  btCompoundShape* compound_ = nullptr;
  std::vector<Collider*> colliders_;
  std::vector<WheelCollider*> wheels_;
  Pending pending_;
  uint64_t seen_version_ = ~0ull;
  Vector3 last_good_position_{0};
  Quaternion last_good_rotation_ = math::Identity();
  Vector3 pre_step_velocity_{0};
  Vector3 pre_step_angular_velocity_{0};
  Vector3 pre_step_center_{0};
  Quaternion pre_step_rotation_ = math::Identity();
  Vector3 sweep_offset_{0};   // centre of the colliders' bounds, in the centre-of-mass frame
  float sweep_radius_ = 0.05f;
  int layer_ = 0;
  bool moved_kinematic_ = false;
};

}  // namespace platform
