/*
 * Ties one Bullet body to its object's transform. Setters keep their value in fields and pass it
 * on if the body exists, while velocity and force calls go through Live, which first lets the
 * world bring its bodies up to date. The world drives the rest: Build makes the body, outside
 * changes flow from transform to body through SyncFromTransform, and results flow back through
 * WriteBack. Both directions record the transform's version in seen_version_, which is how the
 * body's own writes are told from a move made elsewhere. Bullet's origin is the centre of mass, so
 * each pose is shifted by center_of_mass_ on the way in and out.
 */
#include "platform/physics/RigidBody.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Log.h"
#include "platform/scene/SceneObject.h"

namespace platform {

using bullet::FromBt;
using bullet::ToBt;

namespace {

bool Finite(float f) { return std::isfinite(f); }

// Inputs from scripts are checked once here, so a NaN never enters Bullet.
bool Accept(Vector3 v, const char* what) {
  if (math::IsFinite(v)) return true;
  Log::Line(std::string("RigidBody: ignored a non-finite ") + what);
  return false;
}

}  // namespace

// OnDisable clears world_, so a body that was disabled first is not removed a second time here.
RigidBody::~RigidBody() {
  if (world_) world_->Remove(*this);
}

void RigidBody::OnEnable() {
  world_ = PhysicsWorld::Current();
  if (world_) world_->Add(*this);
}

void RigidBody::OnDisable() {
  if (!world_) return;
  PhysicsWorld* world = world_;
  // Cleared before Remove, so a Live call made during the removal would not start another Prepare.
  world_ = nullptr;
  world->Remove(*this);
}

btRigidBody* RigidBody::Live() const {
  // Prepare may build the body, so body_ is read only afterwards; it is null if no world has built
  // one.
  if (world_) world_->Prepare();
  return body_;
}

// ---- properties

void RigidBody::SetMass(float mass) {
  // Zero is refused because Bullet reads mass 0 as immovable. NaN needs its own test, since NaN <=
  // 0 is false.
  if (!Finite(mass) || mass <= 0) {
    Log::Line("RigidBody: ignored mass " + std::to_string(mass));
    return;
  }
  mass_ = mass;
  if (body_) UpdateMassProperties();
}

// A negative drag is stored as 0; NaN or infinity leaves the old value in place.
void RigidBody::SetDrag(float drag) { drag_ = Finite(drag) ? std::max(0.0f, drag) : drag_; }

void RigidBody::SetAngularDrag(float drag) {
  angular_drag_ = Finite(drag) ? std::max(0.0f, drag) : angular_drag_;
}

void RigidBody::SetKinematic(bool kinematic) {
  if (kinematic_ == kinematic) return;
  kinematic_ = kinematic;
  if (!body_) return;
  if (kinematic) {
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
  }
  // Bullet files kinematic and dynamic bodies differently in its broadphase.
  world_->Native().removeRigidBody(body_);
  // The mass and the kinematic flag change while the body is out of the world, so it is added
  // again under its new kind.
  UpdateMassProperties();
  world_->AddNative(*this);
}

void RigidBody::SetUseGravity(bool use) {
  use_gravity_ = use;
  if (body_) UpdateMassProperties();
}

void RigidBody::SetMaxAngularVelocity(float rad_per_second) {
  if (Finite(rad_per_second)) max_angular_velocity_ = std::max(0.0f, rad_per_second);
}

// ---- velocities

Vector3 RigidBody::Velocity() const {
  btRigidBody* b = Live();
  return b ? FromBt(b->getLinearVelocity()) : Vector3(0);
}

void RigidBody::SetVelocity(Vector3 velocity) {
  btRigidBody* b = Live();
  // Nothing is stored for later: without a body, or on a kinematic one, the value is dropped.
  if (!b || kinematic_ || !Accept(velocity, "velocity")) return;
  b->setLinearVelocity(ToBt(velocity));
}

Vector3 RigidBody::AngularVelocity() const {
  btRigidBody* b = Live();
  return b ? FromBt(b->getAngularVelocity()) : Vector3(0);
}

void RigidBody::SetAngularVelocity(Vector3 angular_velocity) {
  btRigidBody* b = Live();
  if (!b || kinematic_ || !Accept(angular_velocity, "angular velocity")) return;
  b->setAngularVelocity(ToBt(angular_velocity));
}

Vector3 RigidBody::GetPointVelocity(Vector3 world_point) const {
  btRigidBody* b = Live();
  if (!b) return Vector3(0);
  // Despite its name, Bullet's call takes an offset from the centre of mass in world axes and
  // returns v + w × r. With w = (0, 2, 0) and r = (3, 0, 0) the spin adds (0, 0, -6).
  return FromBt(b->getVelocityInLocalPoint(ToBt(world_point) - b->getCenterOfMassPosition()));
}

Vector3 RigidBody::GetRelativePointVelocity(Vector3 local_point) const {
  return GetPointVelocity(transform().TransformPoint(local_point));
}

// Works from the state saved by RememberVelocities, so after a step it still gives the speed from
// before the contacts changed it.
Vector3 RigidBody::PreStepPointVelocity(Vector3 world_point) const {
  return pre_step_velocity_ + glm::cross(pre_step_angular_velocity_, world_point - pre_step_center_);
}

float RigidBody::EffectiveMass(Vector3 world_point, Vector3 direction) const {
  if (!body_ || kinematic_) return 0;
  btVector3 r = ToBt(world_point) - body_->getCenterOfMassPosition();
  btVector3 rc = r.cross(ToBt(direction));
  // Adds the resistance to moving and to turning as inverses: 1/m + (r × d) · I⁻¹(r × d). With
  // mass 2, r × d = (0, 1, 0) and an inverse inertia of 0.5 about y, this is 0.5 + 0.5, so the
  // point feels a mass of 1. A push through the centre feels the full mass.
  float inverse = body_->getInvMass() + rc.dot(body_->getInvInertiaTensorWorld() * rc);
  return inverse > 0 ? 1.0f / inverse : 0.0f;
}

// ---- mass distribution

// Moving the centre of mass keeps the object where it is and its material velocities as they were.
void RigidBody::SetCenterOfMass(Vector3 local) {
  if (!Accept(local, "centre of mass")) return;
  btRigidBody* b = Live();
  if (!b) {
    center_of_mass_ = local;
    return;
  }
  Vector3 position = Position();
  Quaternion rotation = Rotation();
  Vector3 new_center = position + rotation * local;
  // Must be read before the centre moves, because GetPointVelocity measures from the body's
  // present centre. The spin is the same about any point and needs no correction.
  Vector3 velocity_there = GetPointVelocity(new_center);
  center_of_mass_ = local;
  // Child poses are relative to the centre of mass, so each one shifts. Colliders with index -1
  // have no child to update.
  for (Collider* c : colliders_) {
    if (c->child_index_ >= 0) UpdateChild(*c);
  }
  UpdateMassProperties();
  Teleport(position, rotation, false);
  b->setLinearVelocity(ToBt(velocity_there));
}

Vector3 RigidBody::WorldCenterOfMass() const {
  btRigidBody* b = Live();
  if (!b) return transform().Position() + transform().Rotation() * center_of_mass_;
  return FromBt(b->getCenterOfMassPosition());
}

Vector3 RigidBody::InertiaTensor() const {
  btRigidBody* b = Live();
  if (!b) return Vector3(0);
  btVector3 inv = b->getInvInertiaDiagLocal();
  // A kinematic body has zero inverse inertia, which is reported as 0 instead of dividing by zero.
  auto invert = [](float v) { return v > 0 ? 1.0f / v : 0.0f; };
  return {invert(inv.x()), invert(inv.y()), invert(inv.z())};
}

// ---- pose

Vector3 RigidBody::Position() const { return transform().Position(); }
Quaternion RigidBody::Rotation() const { return transform().Rotation(); }

void RigidBody::SetPosition(Vector3 position) {
  if (!Accept(position, "position")) return;
  transform().SetPosition(position);
  // If Prepare has already picked up the new pose, the versions match and SyncFromTransform does
  // nothing.
  if (Live()) SyncFromTransform();
}

void RigidBody::SetRotation(Quaternion rotation) {
  if (!math::IsFinite(rotation)) {
    Log::Line("RigidBody: ignored a non-finite rotation");
    return;
  }
  transform().SetRotation(rotation);
  if (Live()) SyncFromTransform();
}

void RigidBody::MovePosition(Vector3 position) {
  if (!Accept(position, "position")) return;
  // Held until ApplyPendingMoves; a later call before then replaces the target, and the rotation
  // is kept separately.
  pending_.has_position = true;
  pending_.position = position;
}

void RigidBody::MoveRotation(Quaternion rotation) {
  if (!math::IsFinite(rotation)) return;
  pending_.has_rotation = true;
  pending_.rotation = glm::normalize(rotation);
}

// ---- forces

void RigidBody::AddForce(Vector3 force, ForceMode mode) {
  btRigidBody* b = Live();
  if (!b || kinematic_ || !Accept(force, "force")) return;
  btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::kForce: b->applyCentralForce(f); break;
    // Bullet divides by the mass again, so the result does not depend on it: 5 m/s² on 1200 kg is
    // applied as 6000 N.
    case ForceMode::kAcceleration: b->applyCentralForce(f * mass_); break;
    case ForceMode::kImpulse: b->applyCentralImpulse(f); break;
    case ForceMode::kVelocityChange: b->applyCentralImpulse(f * mass_); break;
  }
}

void RigidBody::AddRelativeForce(Vector3 local_force, ForceMode mode) {
  AddForce(transform().TransformDirection(local_force), mode);
}

// The mass-free modes act through the inertia, so they set the angular acceleration itself.
void RigidBody::AddTorque(Vector3 torque, ForceMode mode) {
  btRigidBody* b = Live();
  if (!b || kinematic_ || !Accept(torque, "torque")) return;
  btVector3 t = ToBt(torque);
  // Bullet stores only the inverse tensor. Multiplying by its inverse cancels Bullet's own
  // division, so the torque asked for becomes the angular acceleration.
  btMatrix3x3 inertia = b->getInvInertiaTensorWorld().inverse();
  switch (mode) {
    case ForceMode::kForce: b->applyTorque(t); break;
    case ForceMode::kAcceleration: b->applyTorque(inertia * t); break;
    case ForceMode::kImpulse: b->applyTorqueImpulse(t); break;
    case ForceMode::kVelocityChange: b->setAngularVelocity(b->getAngularVelocity() + t); break;
  }
}

void RigidBody::AddRelativeTorque(Vector3 local_torque, ForceMode mode) {
  AddTorque(transform().TransformDirection(local_torque), mode);
}

void RigidBody::AddForceAtPosition(Vector3 force, Vector3 world_position, ForceMode mode) {
  btRigidBody* b = Live();
  if (!b || kinematic_ || !Accept(force, "force") || !Accept(world_position, "force position")) return;
  btVector3 f = ToBt(force);
  btVector3 r = ToBt(world_position) - b->getCenterOfMassPosition();
  switch (mode) {
    case ForceMode::kForce: b->applyForce(f, r); break;
    // Scaling by mass makes only the linear part mass-free; the spin gained still depends on the
    // offset and the inertia.
    case ForceMode::kAcceleration: b->applyForce(f * mass_, r); break;
    case ForceMode::kImpulse: b->applyImpulse(f, r); break;
    case ForceMode::kVelocityChange: b->applyImpulse(f * mass_, r); break;
  }
}

// ---- engine side

// The compound's children sit in the centre-of-mass frame: Bullet's body origin is its centre of mass.
void RigidBody::Build(const std::vector<Collider*>& colliders) {
  btDiscreteDynamicsWorld& world = world_->Native();
  btVector3 v(0, 0, 0), w(0, 0, 0);
  // A rebuild must not stop a moving body, so its velocities are carried over and set again at the
  // end.
  if (body_) {
    v = body_->getLinearVelocity();
    w = body_->getAngularVelocity();
    world.removeRigidBody(body_);
  }
  for (Collider* c : colliders_) {
    // A collider may have been attached to another body since; its new link must not be cleared.
    if (c->attached_ != this) continue;
    c->attached_ = nullptr;
    c->child_index_ = -1;
  }
  colliders_ = colliders;
  for (Collider* c : colliders_) c->attached_ = this;
  if (!body_) {
    // The empty shape stands in until RebuildCompound sets the real one. There is no motion state,
    // since Teleport and WriteBack carry the poses.
    btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, &world_->EmptyShape());
    body_ = new btRigidBody(info);
    body_->setUserPointer(this);
    body_->setUserIndex(bullet::kBodyObject);
    body_->setActivationState(DISABLE_DEACTIVATION);
  }
  // The compound comes first because the inertia and the sweep sphere are taken from its bounds.
  RebuildCompound();
  UpdateMassProperties();
  Teleport(transform().Position(), transform().Rotation(), false);
  // Marks the present pose as known, so the next SyncFromTransform does not take it for an outside
  // move.
  seen_version_ = transform().Version();
  last_good_position_ = transform().Position();
  last_good_rotation_ = transform().Rotation();
  layer_ = object().Layer();
  world_->AddNative(*this);
  body_->setLinearVelocity(v);
  body_->setAngularVelocity(w);
}

// Does not take the body out of the Bullet world, so that must be done before the call. The body
// goes before the compound it points to; the colliders' shapes are not deleted, as a compound does
// not own its children.
void RigidBody::Unbuild() {
  for (Collider* c : colliders_) {
    c->attached_ = nullptr;
    c->child_index_ = -1;
  }
  colliders_.clear();
  if (body_) {
    delete body_;
    body_ = nullptr;
  }
  delete compound_;
  compound_ = nullptr;
}

void RigidBody::RebuildCompound() {
  // The body still points at the old compound until setCollisionShape below, so nothing in between
  // may use its shape.
  delete compound_;
  compound_ = new btCompoundShape();
  for (Collider* c : colliders_) {
    c->child_index_ = -1;
    if (c->is_trigger || !c->shape_) continue;
    // The count before adding is the new child's index. Triggers and colliders without a shape
    // keep -1, the mark for having no child.
    c->child_index_ = compound_->getNumChildShapes();
    compound_->addChildShape(btTransform::getIdentity(), c->shape_);
    UpdateChild(*c);
  }
  body_->setCollisionShape(compound_->getNumChildShapes() > 0
                               ? static_cast<btCollisionShape*>(compound_)
                               : &world_->EmptyShape());
  btCollisionShape* first = nullptr;
  for (Collider* c : colliders_) {
    // A Bullet body has a single friction and restitution, so the first solid collider's values
    // serve for the whole compound.
    if (c->child_index_ < 0 || first) continue;
    first = c->shape_;
    body_->setFriction(c->friction);
    body_->setRestitution(c->bounciness);
  }
}

void RigidBody::UpdateChild(Collider& c) {
  Quaternion body_rotation = transform().Rotation();
  Quaternion inverse = glm::inverse(body_rotation);
  Vector3 center = transform().Position() + body_rotation * center_of_mass_;
  Transform& t = c.transform();
  // Undoes the body's rotation after measuring from the centre of mass. For an unrotated body at
  // (10, 0, 0) with centre of mass (0, 1, 0), a collider centred at (10, 3, 0) lands at (0, 2, 0).
  Vector3 local_position = inverse * (t.TransformPoint(c.center) - center);
  Quaternion local_rotation = glm::normalize(inverse * t.Rotation());
  compound_->updateChildTransform(c.child_index_, bullet::ToBt(local_position, local_rotation));
  c.seen_version_ = t.Version();
}

Collider* RigidBody::ColliderAtChild(int index) const {
  for (Collider* c : colliders_) {
    if (c->child_index_ == index) return c;
  }
  // An index past the last child falls back to the first solid collider; without one the result is
  // null.
  for (Collider* c : colliders_) {
    if (c->child_index_ >= 0) return c;
  }
  return nullptr;
}

void RigidBody::UpdateMassProperties() {
  bool has_shape = compound_ && compound_->getNumChildShapes() > 0;
  btVector3 inertia(0, 0, 0);
  // Read before setMassProps, which sets Bullet's static flag for mass 0; writing these saved
  // flags back drops it and leaves the body kinematic only.
  int flags = body_->getCollisionFlags();
  if (kinematic_) {
    body_->setMassProps(0, inertia);
    body_->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
  } else {
    if (has_shape) {
      compound_->calculateLocalInertia(mass_, inertia);
    } else {
      inertia.setValue(0.1f * mass_, 0.1f * mass_, 0.1f * mass_);
    }
    body_->setMassProps(mass_, inertia);
    body_->setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
  }
  body_->updateInertiaTensor();
  // ApplyDrag does the damping; Bullet's own would slow the body twice.
  body_->setDamping(0, 0);
  int body_flags = body_->getFlags();
  if (use_gravity_) {
    // Without the disable flag Bullet sets the world's gravity on a dynamic body when it is added,
    // so the flag has to follow use_gravity_.
    body_->setFlags(body_flags & ~BT_DISABLE_WORLD_GRAVITY);
    body_->setGravity(kinematic_ ? btVector3(0, 0, 0) : world_->Native().getGravity());
  } else {
    body_->setFlags(body_flags | BT_DISABLE_WORLD_GRAVITY);
    body_->setGravity(btVector3(0, 0, 0));
  }
  sweep_offset_ = Vector3(0);
  sweep_radius_ = 0.05f;
  if (has_shape) {
    btVector3 lo, hi;
    compound_->getAabb(btTransform::getIdentity(), lo, hi);
    btVector3 half = (hi - lo) * 0.5f;
    sweep_offset_ = FromBt((hi + lo) * 0.5f);
    // The thinnest side decides: half sizes (2, 0.5, 1) give a radius of 0.4.
    sweep_radius_ = std::max(0.01f, 0.8f * std::min({half.x(), half.y(), half.z()}));
  }
}

void RigidBody::Teleport(Vector3 position, Quaternion rotation, bool kinematic_sweep) {
  // Turns the object's pose into the centre-of-mass pose; WriteBack does the reverse.
  btTransform t = bullet::ToBt(position + rotation * center_of_mass_, rotation);
  if (kinematic_ && kinematic_sweep) {
    // Leaves Bullet's previous transform alone. Bullet derives a kinematic body's velocity from
    // the gap between the two, and that velocity is what pushes other bodies.
    body_->setWorldTransform(t);
  } else {
    body_->setCenterOfMassTransform(t);
  }
  // Refreshes the bounds at once, so a ray cast before the next step finds the body in its new
  // place. A body outside the world has no broadphase handle.
  if (world_ && body_->getBroadphaseHandle()) world_->Native().updateSingleAabb(body_);
}

// A transform set to non-finite values from outside is put back, not handed to Bullet (which
// would drop the body from the simulation for good).
void RigidBody::SyncFromTransform() {
  if (transform().Version() == seen_version_) return;
  Vector3 p = transform().Position();
  Quaternion q = transform().Rotation();
  if (!math::IsFinite(p) || !math::IsFinite(q)) {
    Log::Line("RigidBody \"" + object().Name() + "\": non-finite pose set; kept its last pose");
    p = last_good_position_;
    q = last_good_rotation_;
    transform().SetPositionAndRotation(p, q);
  }
  Teleport(p, q, false);
  // Read after the possible repair above, so that write is not taken for another outside move.
  seen_version_ = transform().Version();
}

void RigidBody::ApplyPendingMoves() {
  if (!pending_.has_position && !pending_.has_rotation) return;
  // A half that was not requested keeps the transform's present value.
  Vector3 p = pending_.has_position ? pending_.position : transform().Position();
  Quaternion q = pending_.has_rotation ? pending_.rotation : transform().Rotation();
  pending_ = Pending{};
  Teleport(p, q, true);
  // A dynamic body is written to its transform now; for a kinematic one this flag makes the later
  // WriteBack do it.
  moved_kinematic_ = kinematic_;
  if (!kinematic_) WriteBack();
}

void RigidBody::ApplyDrag(float step) {
  if (kinematic_) return;
  // Drag 2 at a step of 0.02 keeps 0.96 of the velocity. Drag 60 would give -0.2, and the floor at
  // 0 stops the body instead of reversing it.
  float keep = std::max(0.0f, 1.0f - drag_ * step);
  float keep_spin = std::max(0.0f, 1.0f - angular_drag_ * step);
  body_->setLinearVelocity(body_->getLinearVelocity() * keep);
  body_->setAngularVelocity(body_->getAngularVelocity() * keep_spin);
}

// Must run before the Bullet step, because NeedsSweep and PullBackTo measure the step's travel
// from this centre.
void RigidBody::RememberVelocities() {
  pre_step_velocity_ = FromBt(body_->getLinearVelocity());
  pre_step_angular_velocity_ = FromBt(body_->getAngularVelocity());
  pre_step_center_ = FromBt(body_->getCenterOfMassPosition());
  pre_step_rotation_ = FromBt(body_->getOrientation());
}

// Continuous collision. Bullet sweeps only single convex shapes, and our bodies are compounds,
// so the world does it: a sphere inside the colliders' bounds is swept from where the body was
// to where the step left it; if it meets something the body is pulled back to that point with
// its velocity intact, and the next step's contacts stop it (and report the full impact speed).
bool RigidBody::NeedsSweep() const {
  if (kinematic_ || !compound_ || compound_->getNumChildShapes() == 0) return false;
  Vector3 now = FromBt(body_->getCenterOfMassPosition());
  // A shorter move leaves the start and end spheres overlapping. With radius 0.4 and a step of
  // 0.02, 10 m/s moves 0.2 and is skipped, while 30 m/s moves 0.6 and is swept.
  return glm::length(now - pre_step_center_) > sweep_radius_;
}

Vector3 RigidBody::SweepCenter(Vector3 center_of_mass, const Quaternion& rotation) const {
  return center_of_mass + rotation * sweep_offset_;
}

void RigidBody::PullBackTo(float fraction) {
  btTransform t = body_->getCenterOfMassTransform();
  Vector3 now = FromBt(t.getOrigin());
  // Fraction 0 is the centre before the step and 1 the centre after it; the rotation stays as the
  // step left it.
  t.setOrigin(ToBt(pre_step_center_ + (now - pre_step_center_) * fraction));
  body_->setCenterOfMassTransform(t);
  if (world_) world_->Native().updateSingleAabb(body_);
}

void RigidBody::ClampSpin() {
  btVector3 w = body_->getAngularVelocity();
  float speed = w.length();
  // Scaling the whole vector keeps the spin axis. The limit is not negative, so speed is above
  // zero when it divides.
  if (speed > max_angular_velocity_) body_->setAngularVelocity(w * (max_angular_velocity_ / speed));
}

// A body whose state went non-finite is put back where it last was good, at rest, and logged:
// the scene never sees the NaN.
void RigidBody::WriteBack() {
  // Without a pending move a kinematic body follows its transform, so there is nothing to write.
  if (kinematic_ && !moved_kinematic_) return;
  moved_kinematic_ = false;
  const btTransform& t = body_->getCenterOfMassTransform();
  Quaternion q = glm::normalize(FromBt(t.getRotation()));
  Vector3 p = FromBt(t.getOrigin()) - q * center_of_mass_;
  bool finite = math::IsFinite(p) && math::IsFinite(q) &&
                math::IsFinite(FromBt(body_->getLinearVelocity())) &&
                math::IsFinite(FromBt(body_->getAngularVelocity()));
  if (!finite) {
    Log::Line("RigidBody \"" + object().Name() + "\": non-finite state; reset to its last pose");
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    // The stored forces may be what went non-finite, and would spoil the next step too.
    body_->clearForces();
    body_->forceActivationState(DISABLE_DEACTIVATION);  // Bullet parks bodies whose bounds overflow
    p = last_good_position_;
    q = last_good_rotation_;
    Teleport(p, q, false);
  }
  ClampSpin();
  transform().SetPositionAndRotation(p, q);
  last_good_position_ = p;
  last_good_rotation_ = q;
  seen_version_ = transform().Version();
  // Moving the object also moves its descendants, so their versions are noted after the write;
  // otherwise they would look moved relative to the body.
  for (Collider* c : colliders_) {
    if (c->child_index_ >= 0) c->seen_version_ = c->transform().Version();
  }
}

}  // namespace platform
