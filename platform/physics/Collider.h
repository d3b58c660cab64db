// The base of every collision shape component. A collider belongs to the nearest RigidBody on
// its object or above it and becomes part of that body's compound shape; with no body above
// it the collider is static geometry. A trigger collider reports bodies that enter it
// (OnTriggerEnter) instead of stopping them.
//
// The fields, the object's scale and its layer may be changed at any time, and static colliders
// may be moved; the world picks the change up at its next step. Each such change marks the
// collider, and a step looks again only at the marked ones. Re-parenting a collider under
// another body takes effect once the collider is disabled and enabled again.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

class btCollisionShape;
class btCollisionObject;

namespace platform {

class Collider;
class PhysicsWorld;
class RigidBody;

void MarkColliderChanged(Collider& collider);

// A field the shape depends on: reads as its value, and an assignment marks the collider.
template <class T>
class ColliderField {
 public:
  ColliderField(Collider* owner, T value) : owner_(owner), value_(std::move(value)) {}
  ColliderField(const ColliderField&) = delete;
  ColliderField& operator=(const ColliderField&) = delete;

  ColliderField& operator=(T value) {
    value_ = std::move(value);
    MarkColliderChanged(*owner_);
    return *this;
  }
  operator const T&() const { return value_; }
  const T& get() const { return value_; }

 private:
  Collider* owner_;
  T value_;
};

class Collider : public Component, public ObjectWatcher {
 public:
  ~Collider() override;

  ColliderField<bool> is_trigger{this, false};
  // Shape centre in the object's local frame (scaled with the object).
  ColliderField<Vector3> center{this, Vector3(0)};
  ColliderField<float> friction{this, 0.6f};    // Coulomb coefficient; a pair uses the product of both
  ColliderField<float> bounciness{this, 0.0f};  // 0 keeps no bounce, 1 keeps all of it

  // The body this collider is part of; null for static geometry.
  RigidBody* AttachedRigidBody() const { return attached_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnObjectChanged() override { MarkColliderChanged(*this); }

 protected:
  // The Bullet shape in the collider object's frame (without `center`), sizes multiplied by
  // `scale`; the caller owns it.
  virtual btCollisionShape* CreateShape(Vector3 scale) const = 0;
  // Appends every number the shape depends on, so the world can tell when to rebuild it.
  virtual void AppendShapeKey(std::vector<float>& key) const = 0;
  // Concrete colliders whose shapes point at their own data call this in their destructor.
  void LeaveWorld();

 private:
  friend void MarkColliderChanged(Collider& collider);
  friend class PhysicsWorld;
  friend class RigidBody;

  PhysicsWorld* world_ = nullptr;
  RigidBody* attached_ = nullptr;
  btCollisionShape* shape_ = nullptr;          // owned; a compound child or a static shape
  btCollisionObject* static_object_ = nullptr; // owned when static
  std::vector<float> shape_key_;
  uint64_t seen_version_ = ~0ull;
  // The world scale, worked out again only when the transform has changed.
  Vector3 seen_scale_{1};
  uint64_t scale_version_ = ~0ull;
  int layer_ = 0;
  int child_index_ = -1;  // in the body's compound
  bool marked_ = false;   // waits in the world's list of changed colliders
};

}  // namespace platform
