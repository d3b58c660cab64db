// Where a scene object is: local position, rotation and scale under its parent, with the
// world pose derived from the chain of parents and cached until something above changes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Math.h"

namespace platform {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject* owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& object() const { return *owner_; }

  // Hierarchy. Reparenting keeps the world pose unless keep_world is false.
  Transform* Parent() const { return parent_; }
  void SetParent(Transform* parent, bool keep_world = true);
  const std::vector<Transform*>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  // A descendant by path of child names ("Ruedas/RuedaDelanteraIzquierda"), active or not.
  Transform* Find(const std::string& path) const;
  bool IsChildOf(const Transform& ancestor) const;
  Transform& Root();

  Vector3 LocalPosition() const { return local_position_; }
  Quaternion LocalRotation() const { return local_rotation_; }
  Vector3 LocalScale() const { return local_scale_; }
  void SetLocalPosition(Vector3 p);
  void SetLocalRotation(Quaternion q);
  void SetLocalScale(Vector3 s);
  Vector3 LocalEulerAngles() const { return math::EulerAngles(local_rotation_); }
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(math::Euler(degrees)); }

  Vector3 Position() const;
  Quaternion Rotation() const;
  Vector3 LossyScale() const;
  void SetPosition(Vector3 p);
  void SetRotation(Quaternion q);
  void SetPositionAndRotation(Vector3 p, Quaternion q);
  Vector3 EulerAngles() const { return math::EulerAngles(Rotation()); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(math::Euler(degrees)); }

  Vector3 Forward() const { return Rotation() * Vector3(0, 0, 1); }
  Vector3 Right() const { return Rotation() * Vector3(1, 0, 0); }
  Vector3 Up() const { return Rotation() * Vector3(0, 1, 0); }

  // Local to world and back: points take position, rotation and scale; directions
  // take rotation only; vectors take rotation and scale.
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
  Vector3 InverseTransformDirection(Vector3 world) const;
  Vector3 TransformVector(Vector3 local) const;
  Vector3 InverseTransformVector(Vector3 world) const;

  // Turns so that forward points at `target`, with up leaning toward `world_up`.
  void LookAt(Vector3 target, Vector3 world_up = Vector3(0, 1, 0));
  // Rotation by Euler degrees about the local axes (self) or the world axes.
  void Rotate(Vector3 degrees, bool world_space = false);
  void Translate(Vector3 delta, bool world_space = false);

  const glm::mat4& LocalToWorld() const;
  glm::mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }

  // Bumped whenever this transform's world pose may have changed; lets services that
  // mirror the pose (physics bodies, renderers) notice outside moves cheaply.
  uint64_t Version() const { return version_; }

  // Children are detached from a transform that goes away.
  void DetachAll();

 private:
  void Invalidate();
  void RemoveChild(Transform* child);

  SceneObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 local_position_{0};
  Quaternion local_rotation_ = math::Identity();
  Vector3 local_scale_{1};
  mutable glm::mat4 world_{1};
  mutable bool dirty_ = true;
  uint64_t version_ = 0;
};

}  // namespace platform
