/*
 * Stores each pose as local values and derives the world pose from the parent chain. Setters for
 * world values first convert them into the parent's space, then every setter ends in Invalidate,
 * which marks the whole subtree stale and notifies watchers. LocalToWorld rebuilds a stale matrix
 * on demand, going up through the parents, whereas Rotation and LossyScale walk the chain on each
 * call.
 */
#include "platform/scene/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/SceneObject.h"

namespace platform {

namespace {

glm::mat4 Compose(Vector3 p, Quaternion q, Vector3 s) {
  // Scaling the rotation's columns applies scale first, then rotation, then translation.
  glm::mat4 m = glm::mat4_cast(q);
  m[0] *= s.x;
  m[1] *= s.y;
  m[2] *= s.z;
  m[3] = glm::vec4(p, 1);
  return m;
}

// An axis with zero scale yields 0 instead of infinity or NaN, which would otherwise spread into
// stored local values.
Vector3 SafeDivide(Vector3 v, Vector3 s) {
  auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}

}  // namespace

void Transform::SetParent(Transform* parent, bool keep_world) {
  if (parent == parent_ || parent == this) return;
  if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
  // The world pose must be read before the links change, because these getters walk parent_.
  Vector3 p = Position();
  Quaternion q = Rotation();
  Vector3 s = LossyScale();
  if (parent_) parent_->RemoveChild(this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  // With an unrotated parent at (10,0,0) of scale 2, a child at world (14,0,0) with scale 1 gets
  // local position (2,0,0) and local scale 0.5.
  if (keep_world) {
    Quaternion parent_rotation = parent_ ? parent_->Rotation() : math::Identity();
    local_rotation_ = glm::normalize(glm::inverse(parent_rotation) * q);
    local_scale_ = parent_ ? SafeDivide(s, parent_->LossyScale()) : s;
    local_position_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  }
  Invalidate();
  owner_->OnParentChanged();
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return children_[index];
}

Transform* Transform::Find(const std::string& path) const {
  size_t slash = path.find('/');
  // Without a slash, find gives npos and substr returns the whole path.
  std::string head = path.substr(0, slash);
  for (Transform* child : children_) {
    if (child->object().Name() != head) continue;
    if (slash == std::string::npos) return child;
    // A miss below one child moves on to the next sibling, so "A/B" is found even if only the
    // second "A" has a "B".
    if (Transform* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

Transform& Transform::Root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

void Transform::SetLocalPosition(Vector3 p) {
  local_position_ = p;
  Invalidate();
}

void Transform::SetLocalRotation(Quaternion q) {
  local_rotation_ = glm::normalize(q);
  Invalidate();
}

void Transform::SetLocalScale(Vector3 s) {
  local_scale_ = s;
  Invalidate();
}

const glm::mat4& Transform::LocalToWorld() const {
  if (dirty_) {
    glm::mat4 local = Compose(local_position_, local_rotation_, local_scale_);
    world_ = parent_ ? parent_->LocalToWorld() * local : local;
    dirty_ = false;
  }
  return world_;
}

Vector3 Transform::Position() const { return Vector3(LocalToWorld()[3]); }

Quaternion Transform::Rotation() const {
  Quaternion q = local_rotation_;
  // Each ancestor multiplies from the left, so the root's rotation is applied last.
  for (const Transform* t = parent_; t; t = t->parent_) q = t->local_rotation_ * q;
  return glm::normalize(q);
}

Vector3 Transform::LossyScale() const {
  Vector3 s = local_scale_;
  for (const Transform* t = parent_; t; t = t->parent_) s *= t->local_scale_;
  return s;
}

void Transform::SetPosition(Vector3 p) {
  local_position_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  Invalidate();
}

void Transform::SetRotation(Quaternion q) {
  Quaternion parent_rotation = parent_ ? parent_->Rotation() : math::Identity();
  local_rotation_ = glm::normalize(glm::inverse(parent_rotation) * q);
  Invalidate();
}

// Invalidates twice: Version rises by two, and watchers are first told while the old position
// still stands.
void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
  SetRotation(q);
  SetPosition(p);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  return Vector3(LocalToWorld() * glm::vec4(local, 1));
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector3 d = world - Position();
  return SafeDivide(glm::inverse(Rotation()) * d, LossyScale());
}

Vector3 Transform::InverseTransformDirection(Vector3 world) const {
  return glm::inverse(Rotation()) * world;
}

Vector3 Transform::TransformVector(Vector3 local) const {
  // The w of 0 leaves the translation out.
  return Vector3(LocalToWorld() * glm::vec4(local, 0));
}

Vector3 Transform::InverseTransformVector(Vector3 world) const {
  return SafeDivide(glm::inverse(Rotation()) * world, LossyScale());
}

void Transform::LookAt(Vector3 target, Vector3 world_up) {
  Vector3 dir = target - Position();
  // Too short a direction has no usable heading, so the rotation stays as it is.
  if (glm::length(dir) < 1e-6f) return;
  SetRotation(math::LookRotation(dir, world_up));
}

void Transform::Rotate(Vector3 degrees, bool world_space) {
  Quaternion r = math::Euler(degrees);
  if (world_space) {
    // Multiplying on the left turns about world axes, on the right about the object's own.
    SetRotation(r * Rotation());
  } else {
    SetLocalRotation(local_rotation_ * r);
  }
}

void Transform::Translate(Vector3 delta, bool world_space) {
  SetPosition(Position() + (world_space ? delta : TransformDirection(delta)));
}

void Transform::DetachAll() {
  for (Transform* child : children_) {
    // Unlinked before Invalidate, so a watcher reading the pose no longer goes through the old
    // parent. Local values stay, and become the child's world pose.
    child->parent_ = nullptr;
    child->Invalidate();
  }
  children_.clear();
  if (parent_) parent_->RemoveChild(this);
  parent_ = nullptr;
}

// Runs in full even when already dirty, since every change must raise the version and reach the
// watchers. The flag is set before notifying, so a watcher that reads the pose gets the new one.
void Transform::Invalidate() {
  dirty_ = true;
  ++version_;
  owner_->NotifyWatchers();
  for (Transform* child : children_) child->Invalidate();
}

void Transform::RemoveChild(Transform* child) {
  children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

}  // namespace platform
