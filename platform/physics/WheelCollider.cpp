#include "platform/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"

// The wheel model, per physics step and before the car body moves:
//
//   ground   a ray along the body's −up finds the ground within suspension_distance + radius
//            of the mount; compression x = suspension_distance − (hit − radius), clamped to
//            0..suspension_distance. The ray starts one radius above the mount, so a car that
//            landed hard enough to bury its mounts still finds the ground and gets back up.
//   load     N = spring × (x − (1 − target_position) × suspension_distance) + damper × dx/dt,
//            never below 0 (the suspension only pushes), applied along the contact normal.
//            Compressed past its travel, a bump stop kBumpStop times as stiff as the spring
//            takes the excess, as a body collider would.
//   tyre     forward = the body's forward turned by steer_angle about its up, sideways = its
//            right, both laid in the ground plane; v_long, v_lat = the contact point's velocity
//            (relative to the ground's) along them. Slips as in WheelFrictionCurve.h;
//            F_long = sign(s_f) × f_fwd(|s_f|) × stiffness × N along forward,
//            F_lat = −sign(s_s) × f_side(|s_s|) × stiffness × N along sideways. When
//            |(F_long, F_lat)| exceeds max(|F_long|, |F_lat|) both are scaled down to it (the
//            friction ellipse), so a spinning or locked wheel loses side grip and the car drifts.
//   spin     I × dω/dt = motor_torque − F_long × r, then the brake moves ω toward 0 by at most
//            brake_torque / I × h, never past it; I = ½ × mass × r². The tyre force is stiff
//            in the slip velocity ω·r − v_long, so each step is split into kSpinSubsteps
//            backward-Euler sub-steps with the force linearised in it. F_long acts on the wheel
//            and on the body alike, so each sub-step moves both: the wheel by −F_long × r / I,
//            v_long by F_long / (the wheel's share of the body's effective mass).
//   hold     below kHoldSpeed the forces blend into a damping impulse that cancels the contact
//            point's velocity (gravity's pull included) within the tyre's grip: a standing car
//            stays put instead of trembling on slips that have lost their meaning. Lengthwise
//            the hold only acts on a wheel that is braked or not driven.
//   limits   no tyre impulse may reverse the slip velocity it acts on within one step: the
//            body may gain at most what takes its contact to the wheel's end-of-step surface
//            speed (sideways, to a standstill). That keeps the explicit 50 Hz body step stable
//            however stiff the curve is; a motor that keeps the wheel ahead of the body keeps
//            its whole force. The wheels of a body act together, so each one answers for its
//            share of the body's mass.

namespace platform {

namespace {

constexpr int kSpinSubsteps = 8;
constexpr float kBumpStop = 10.0f;
constexpr float kHoldSpeed = 1.0f;    // m/s
constexpr float kMaxSpin = 400.0f;    // rad/s, a free wheel under full torque stops here
constexpr float kCurveDelta = 1e-3f;  // slip step for the curve's slope

float Sign(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }

// Clamps an impulse along one direction so it cancels at most `velocity` (with that mass).
float NoReversal(float impulse, float velocity, float mass) {
  float limit = std::fabs(velocity) * mass;
  if (impulse * velocity > 0) return 0;  // never push along the slip
  return std::clamp(impulse, -limit, limit);
}

}  // namespace

struct WheelCollider::Frame {
  Vector3 mount{0};
  Vector3 up{0};
  Vector3 forward{0};
  Vector3 right{0};
  Quaternion rotation = math::Identity();  // the body's rotation turned by the steer angle
};

struct WheelCollider::Tyre {
  Vector3 impulse{0};
  float forward_slip = 0;
  float sideways_slip = 0;
};

WheelCollider::WheelCollider() = default;

WheelCollider::~WheelCollider() {
  if (world_) world_->Remove(*this);
}

void WheelCollider::OnEnable() {
  world_ = PhysicsWorld::Current();
  if (world_) world_->Add(*this);
}

void WheelCollider::OnDisable() {
  if (!world_) return;
  PhysicsWorld* world = world_;
  world_ = nullptr;
  world->Remove(*this);
  grounded_ = false;
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
  if (!grounded_) return false;
  hit = hit_;
  return true;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
  if (!body_) {
    position = transform().TransformPoint(center);
    rotation = transform().Rotation();
    return;
  }
  Frame f = MountFrame();
  float extension = grounded_ ? suspension_distance - compression_ : suspension_distance;
  position = f.mount - f.up * extension;
  rotation = f.rotation * math::AngleAxis(spin_angle_, Vector3(1, 0, 0));
}

WheelCollider::Frame WheelCollider::MountFrame() const {
  Frame f;
  Quaternion body = body_->transform().Rotation();
  f.rotation = glm::normalize(body * math::AngleAxis(steer_angle, Vector3(0, 1, 0)));
  f.up = body * Vector3(0, 1, 0);
  f.forward = f.rotation * Vector3(0, 0, 1);
  f.right = f.rotation * Vector3(1, 0, 0);
  f.mount = transform().Position() + transform().Rotation() * center;
  return f;
}

void WheelCollider::SuspensionStep(float step) {
  Frame f = MountFrame();
  float previous_travel = travel_;
  was_grounded_ = grounded_;
  grounded_ = FindGround(f);
  if (!grounded_) {
    compression_ = travel_ = 0;
    hit_.force = 0;
    return;
  }
  hit_.force = SuspensionLoad(previous_travel, step);
  Push(GroundBody(), hit_.normal * (hit_.force * step), hit_.point);
}

void WheelCollider::TyreStep(float step, float share) {
  tyre_impulse_ = Vector3(0);
  if (!grounded_) {
    SpinFree(step);
    return;
  }
  Frame f = MountFrame();
  Tyre tyre = TyreForces(f, hit_.force, step, share);
  hit_.forward_slip = tyre.forward_slip;
  hit_.sideways_slip = tyre.sideways_slip;
  tyre_impulse_ = tyre.impulse;
  tyre_point_ = hit_.point + f.up * force_app_point_distance;
  spin_angle_ = std::fmod(spin_angle_ + angular_velocity_ * step * math::kRadToDeg, 360.0f);
}

void WheelCollider::ApplyTyre() {
  if (grounded_) Push(GroundBody(), tyre_impulse_, tyre_point_);
}

RigidBody* WheelCollider::GroundBody() const {
  return hit_.collider ? hit_.collider->AttachedRigidBody() : nullptr;
}

bool WheelCollider::FindGround(const Frame& f) {
  RaycastHit ray;
  uint32_t mask = world_->CollisionMask(body_->object().Layer());
  Vector3 origin = f.mount + f.up * radius;
  if (!world_->Raycast(origin, -f.up, suspension_distance + 2 * radius, ray, mask, false, body_)) {
    return false;
  }
  hit_.collider = ray.collider;
  hit_.point = ray.point;
  hit_.normal = ray.normal;
  float below_mount = ray.distance - radius;
  travel_ = suspension_distance + radius - below_mount;
  compression_ = std::clamp(travel_, 0.0f, suspension_distance);
  return true;
}

// dx/dt is the change of compression since the last step; on touch-down it counts from 0.
float WheelCollider::SuspensionLoad(float previous_travel, float step) {
  float rate = (travel_ - (was_grounded_ ? previous_travel : travel_)) / step;
  float relaxed = (1.0f - target_position) * suspension_distance;
  float bump = std::max(0.0f, travel_ - suspension_distance);
  float load = spring * (compression_ - relaxed) + kBumpStop * spring * bump + damper * rate;
  return std::isfinite(load) ? std::max(0.0f, load) : 0.0f;
}

void WheelCollider::SpinFree(float step) {
  float inertia = std::max(1e-3f, 0.5f * mass * radius * radius);
  angular_velocity_ += step * motor_torque / inertia;
  angular_velocity_ = math::MoveTowards(angular_velocity_, 0, step * std::max(0.0f, brake_torque) / inertia);
  angular_velocity_ = std::clamp(angular_velocity_, -kMaxSpin, kMaxSpin);
  spin_angle_ = std::fmod(spin_angle_ + angular_velocity_ * step * math::kRadToDeg, 360.0f);
}

// The body gets `impulse` at `at`; a dynamic body underneath gets it back.
void WheelCollider::Push(RigidBody* ground, Vector3 impulse, Vector3 at) {
  if (!math::IsFinite(impulse)) return;
  body_->AddForceAtPosition(impulse, at, ForceMode::kImpulse);
  if (ground && ground != body_) ground->AddForceAtPosition(-impulse, at, ForceMode::kImpulse);
}

// The tyre frame at the contact and what the tyre can work with there.
struct WheelCollider::Patch {
  Vector3 forward{0}, side{0};
  float v_long = 0, v_lat = 0;
  float grip_long = 0, grip_lat = 0;  // stiffness × load
  float mass_long = 0, mass_lat = 0;  // this wheel's share of the body's effective mass
};

WheelCollider::Patch WheelCollider::ContactPatch(const Frame& f, float load, float share) {
  Patch p;
  Vector3 n = hit_.normal;
  p.forward = math::Normalized(math::ProjectOnPlane(f.forward, n));
  p.side = glm::cross(n, p.forward);
  RigidBody* ground = GroundBody();
  Vector3 v = body_->GetPointVelocity(hit_.point);
  if (ground && ground != body_) v -= ground->GetPointVelocity(hit_.point);
  p.v_long = glm::dot(v, p.forward);
  p.v_lat = glm::dot(v, p.side);
  p.grip_long = std::max(0.0f, forward_friction.stiffness) * load;
  p.grip_lat = std::max(0.0f, sideways_friction.stiffness) * load;
  p.mass_long = body_->EffectiveMass(hit_.point, p.forward) * share;
  p.mass_lat = body_->EffectiveMass(hit_.point, p.side) * share;
  return p;
}

WheelCollider::Tyre WheelCollider::TyreForces(const Frame& f, float load, float step, float share) {
  Patch p = ContactPatch(f, load, share);
  hit_.forward_dir = p.forward;
  hit_.sideways_dir = p.side;
  Tyre out;
  out.sideways_slip = tyre::SidewaysSlip(p.v_lat, p.v_long);
  Vector2 impulse = Grip(p, step, out.forward_slip);
  Hold(p, step, impulse);
  out.impulse = p.forward * impulse.x + p.side * impulse.y;
  return out;
}

// What the spin sub-steps work with. The wheel and its share of the body are stepped
// together: each sub-step's tyre force spins the wheel back and pushes the body on, so the
// slip it answers to is the one left between the two. Stepping the wheel against a body held
// still would take a driven wheel's small slip velocity for all the body may gain in a step,
// and a car could barely pull away.
struct WheelCollider::Spin {
  float r = 0, inertia = 0, inverse_mass = 0;
  float compliance = 0;  // change of the slip velocity ω·r − v_long per unit lengthwise impulse
  float peak = 0;        // the largest lengthwise force the curve gives
  float lat = 0;         // the sideways force, before the friction ellipse
  float h = 0;           // sub-step, s
  float v_long = 0;      // the contact's speed as this wheel's pushes so far leave it
};

WheelCollider::Spin WheelCollider::SpinStart(const Patch& p, float step) const {
  Spin s;
  s.r = std::max(1e-3f, radius);
  s.inertia = std::max(1e-3f, 0.5f * mass * s.r * s.r);
  s.inverse_mass = p.mass_long > 0 ? 1.0f / p.mass_long : 0.0f;
  s.compliance = s.r * s.r / s.inertia + s.inverse_mass;
  s.peak = std::max(forward_friction.extremum_value, forward_friction.asymptote_value) * p.grip_long;
  float side_slip = tyre::SidewaysSlip(p.v_lat, p.v_long);
  s.lat = -Sign(side_slip) * sideways_friction.Evaluate(side_slip) * p.grip_lat;
  s.h = step / kSpinSubsteps;
  s.v_long = p.v_long;
  return s;
}

// One sub-step with the friction ellipse, backward Euler in the slip velocity with the tyre
// force linearised in it; returns the (lengthwise, sideways) force.
Vector2 WheelCollider::SpinSubstep(const Patch& p, Spin& s, float& forward_slip) {
  float speed_scale = std::max(std::fabs(s.v_long), tyre::kMinSlipSpeed);
  float slip = tyre::ForwardSlip(angular_velocity_ * s.r, s.v_long);
  float curve = forward_friction.Evaluate(slip);
  float lon = Sign(slip) * curve * p.grip_long;
  float magnitude = std::hypot(lon, s.lat);
  float limit = std::max(std::fabs(lon), std::fabs(s.lat));
  float scale = magnitude > limit && magnitude > 0 ? limit / magnitude : 1.0f;
  float slope = std::max(0.0f, (forward_friction.Evaluate(std::fabs(slip) + kCurveDelta) - curve) / kCurveDelta);
  float stiffness = slope * p.grip_long * scale / speed_scale;  // dF_long / d(ω·r − v_long)
  float drive = motor_torque * s.r / s.inertia;
  float slip_change = s.h * (drive - lon * scale * s.compliance) / (1 + s.h * stiffness * s.compliance);
  float force = std::clamp(lon * scale + stiffness * slip_change, -s.peak * scale, s.peak * scale);
  angular_velocity_ += s.h * (motor_torque - force * s.r) / s.inertia;
  angular_velocity_ = math::MoveTowards(angular_velocity_, 0, s.h * std::max(0.0f, brake_torque) / s.inertia);
  s.v_long += s.h * force * s.inverse_mass;
  forward_slip = slip;
  return Vector2(force, s.lat * scale);
}

// The spin sub-steps; returns the (lengthwise, sideways) impulse.
Vector2 WheelCollider::Grip(const Patch& p, float step, float& forward_slip) {
  Spin s = SpinStart(p, step);
  Vector2 sum(0);
  for (int i = 0; i < kSpinSubsteps; ++i) sum += SpinSubstep(p, s, forward_slip);
  angular_velocity_ = std::clamp(angular_velocity_, -kMaxSpin, kMaxSpin);
  Vector2 impulse = sum * s.h;
  impulse.x = NoReversal(impulse.x, p.v_long - angular_velocity_ * s.r, p.mass_long);
  impulse.y = NoReversal(impulse.y, p.v_lat, p.mass_lat);
  return impulse;
}

// The low-speed hold, blended in as the contact slows below kHoldSpeed.
void WheelCollider::Hold(const Patch& p, float step, Vector2& impulse) {
  float hold = math::Clamp01(1.0f - std::hypot(p.v_long, p.v_lat) / kHoldSpeed);
  if (hold <= 0) return;
  Vector3 g = world_->Gravity() * step;
  float max_lat = sideways_friction.extremum_value * p.grip_lat * step;
  float hold_lat = std::clamp(-(p.v_lat + glm::dot(g, p.side)) * p.mass_lat, -max_lat, max_lat);
  impulse.y += (hold_lat - impulse.y) * hold;
  bool free_rolling = brake_torque > 0 || motor_torque == 0;
  if (!free_rolling) return;
  float max_long = forward_friction.extremum_value * p.grip_long * step;
  float hold_long = std::clamp(-(p.v_long + glm::dot(g, p.forward)) * p.mass_long, -max_long, max_long);
  impulse.x += (hold_long - impulse.x) * hold;
  angular_velocity_ += (p.v_long / std::max(1e-3f, radius) - angular_velocity_) * hold;
}

}  // namespace platform
