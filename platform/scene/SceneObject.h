// A scene object: a named, tagged node of the scene graph with a transform and the
// components that give it behaviour.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace platform {

class Scene;

// Told when an object's world pose or layer may have changed, so a service that mirrors
// objects (the physics world's colliders) follows only the ones that changed.
class ObjectWatcher {
 public:
  virtual void OnObjectChanged() = 0;

 protected:
  ~ObjectWatcher() = default;
};

class SceneObject {
 public:
  SceneObject(Scene& scene, std::string name);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  Scene& scene() const { return *scene_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(const std::string& tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer);  // 0..31

  bool ActiveSelf() const { return active_self_; }
  bool ActiveInHierarchy() const { return active_in_hierarchy_ && !destroyed_; }
  void SetActive(bool active);
  bool Destroyed() const { return destroyed_; }
  // Expires when the object is freed; see Handle.
  std::weak_ptr<void> AliveToken() const { return alive_; }
  // Still being built by a template or scene builder: its hooks have not run yet.
  bool Dormant() const { return dormant_; }

  // Adds a component; on a live object its creation and enable hooks run at once.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (c->Destroyed()) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }

  // The first T on this object or its descendants, depth first.
  template <class T>
  T* GetComponentInChildren(bool include_inactive = false) const {
    if (include_inactive || ActiveInHierarchy()) {
      if (T* t = GetComponent<T>()) return t;
    }
    for (Transform* child : transform_.Children()) {
      if (T* t = child->object().GetComponentInChildren<T>(include_inactive)) return t;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponentsInChildren(bool include_inactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, include_inactive);
    return found;
  }

  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->Parent()) {
      if (T* c = t->object().GetComponent<T>()) return c;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Calls the handlers registered under `name` by this object's components.
  // Returns whether any handler took it.
  bool SendMessage(const std::string& name, const MessageArgument& argument = {});

  // Engine side.
  void OnParentChanged();
  void Watch(ObjectWatcher& watcher) { watchers_.push_back(&watcher); }
  void Unwatch(ObjectWatcher& watcher);
  void NotifyWatchers() const {
    for (ObjectWatcher* w : watchers_) w->OnObjectChanged();
  }
  void DispatchCollisionEnter(const Collision& collision);
  void DispatchTriggerEnter(Collider& other);

 private:
  friend class Scene;

  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool include_inactive) const {
    if (include_inactive || ActiveInHierarchy()) {
      for (const auto& c : components_) {
        if (c->Destroyed()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
      }
    }
    for (Transform* child : transform_.Children()) {
      child->object().CollectInChildren(found, include_inactive);
    }
  }

  void Attach(std::unique_ptr<Component> component);
  // Brings the cached hierarchy activity up to date and runs the enable or disable hooks
  // of the components whose state changed.
  void RefreshActivity();

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_self_ = true;
  bool active_in_hierarchy_ = true;
  bool dormant_ = false;
  bool destroyed_ = false;
  bool survives_load_ = false;
  Transform transform_;
  std::vector<ObjectWatcher*> watchers_;  // before the components, which leave it as they go
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<void> alive_ = std::make_shared<char>();
};

}  // namespace platform
