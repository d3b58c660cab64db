// The physics wheel: a ray-cast wheel on a car's RigidBody. Put it on an object below the
// body's object; the object's position (plus `center`) is the suspension mount, and the wheel
// hangs along the body's −up over `suspension_distance`. Each physics step, before the body
// moves, the wheel finds the ground, and pushes the body with its suspension and tyre forces.
// The car's own colliders are never hit by its wheels. See WheelCollider.cpp for the model.
#pragma once

#include "platform/math/Math.h"
#include "platform/physics/WheelFrictionCurve.h"
#include "platform/scene/Component.h"

namespace platform {

class Collider;
class PhysicsWorld;
class RigidBody;

// The wheel's contact with the ground in the last physics step.
struct WheelHit {
  Collider* collider = nullptr;
  Vector3 point{0};
  Vector3 normal{0};
  Vector3 forward_dir{0};   // the tyre's heading, in the ground plane
  Vector3 sideways_dir{0};  // its right, in the ground plane
  float force = 0;          // suspension force (the tyre's load), N
  float forward_slip = 0;   // see WheelFrictionCurve.h
  float sideways_slip = 0;  // radians, see WheelFrictionCurve.h
};

class WheelCollider : public Component {
 public:
  WheelCollider();
  ~WheelCollider() override;

  Vector3 center{0};               // mount offset in the wheel object's frame
  float radius = 0.4f;             // m
  float mass = 20.0f;              // kg; with the radius, the spin inertia ½·m·r²
  float suspension_distance = 0.3f;  // m of travel
  float spring = 35000.0f;         // N/m
  float damper = 4500.0f;          // N·s/m
  float target_position = 0.5f;    // 0..1, where along the travel the spring is relaxed
  // How far above the contact point (along the body's up) the tyre forces act; raising it
  // toward the centre of mass reduces body roll.
  float force_app_point_distance = 0.0f;
  WheelFrictionCurve forward_friction;
  WheelFrictionCurve sideways_friction{0.15f, 1.0f, 0.5f, 0.75f, 1.0f};
  float motor_torque = 0;  // N·m, positive drives forward
  float brake_torque = 0;  // N·m, ≥ 0
  float steer_angle = 0;   // degrees about the body's up; positive turns toward local +x

  float Rpm() const { return angular_velocity_ * 60.0f / (2.0f * math::kPi); }
  float AngularVelocity() const { return angular_velocity_; }  // rad/s
  bool IsGrounded() const { return grounded_; }
  // The last ground contact; false (and `hit` untouched) while the wheel is in the air.
  bool GetGroundHit(WheelHit& hit) const;
  // Where the wheel centre is and how it is turned (steer and spin), for drawing it.
  void GetWorldPose(Vector3& position, Quaternion& rotation) const;
  // Compression of the suspension in the last step, 0..suspension_distance.
  float Compression() const { return compression_; }
  RigidBody* AttachedRigidBody() const { return body_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  struct Frame;
  struct Patch;
  struct Spin;
  struct Tyre;

  // Engine side, each physics step before the body moves: every wheel of the world finds the
  // ground and pushes with its suspension; then every wheel works out its tyre impulse from
  // that same state of the bodies; then all are applied. No wheel reads a body another wheel
  // has already pushed this step, so the order of the wheels leaves no bias (a car left
  // alone runs straight). `share` is 1 / the number of the body's grounded wheels.
  void SuspensionStep(float step);
  void TyreStep(float step, float share);
  void ApplyTyre();
  Frame MountFrame() const;
  RigidBody* GroundBody() const;
  bool FindGround(const Frame& frame);
  float SuspensionLoad(float previous_travel, float step);
  Tyre TyreForces(const Frame& frame, float load, float step, float share);
  Patch ContactPatch(const Frame& frame, float load, float share);
  Vector2 Grip(const Patch& patch, float step, float& forward_slip);
  Spin SpinStart(const Patch& patch, float step) const;
  Vector2 SpinSubstep(const Patch& patch, Spin& spin, float& forward_slip);
  void Hold(const Patch& patch, float step, Vector2& impulse);
  void SpinFree(float step);
  void Push(RigidBody* ground, Vector3 impulse, Vector3 at);

  PhysicsWorld* world_ = nullptr;
  RigidBody* body_ = nullptr;
  WheelHit hit_;
  bool grounded_ = false;
  bool was_grounded_ = false;
  float compression_ = 0;  // 0..suspension_distance
  float travel_ = 0;       // the same, unclamped: past suspension_distance the bump stop acts
  float angular_velocity_ = 0;
  float spin_angle_ = 0;  // degrees, for the world pose
  Vector3 tyre_impulse_{0};
  Vector3 tyre_point_{0};
};

}  // namespace platform
