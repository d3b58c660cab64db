// The live scene graph: every scene object of the loaded scene and of the objects that
// survive loads, the components in creation order, and the passes that call their hooks.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/SceneObject.h"

namespace platform {

class Scene {
 public:
  Scene() = default;
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // A new object. While a template or scene is being built it stays dormant (no hooks)
  // until the build ends; otherwise it is live at once.
  SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);

  // Builds the template registered at `path`; its creation and enable hooks run before
  // this returns. Null (and a log line) when no template has that path.
  SceneObject* Instantiate(const std::string& path);
  SceneObject* Instantiate(const std::string& path, Vector3 position, Quaternion rotation);

  // The object and its descendants, or the component, go at the end of the frame.
  void Destroy(SceneObject* object);
  void Destroy(Component* component);
  // The root of `object` survives scene loads.
  void KeepOnLoad(SceneObject* object);

  // Among objects active in the hierarchy.
  SceneObject* Find(const std::string& name) const;
  SceneObject* FindWithTag(const std::string& tag) const;
  std::vector<SceneObject*> FindAllWithTag(const std::string& tag) const;
  template <class T>
  T* FindComponent() const {
    for (Component* c : components_) {
      if (!c->IsActiveAndEnabled()) continue;
      if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
  }

  const std::string& Name() const { return name_; }
  size_t ObjectCount() const { return objects_.size(); }
  size_t ComponentCount() const { return components_.size(); }
  bool Building() const { return building_ > 0; }

  // Engine side: the passes of one frame, in the order the engine calls them.
  void RunPhysicsStep();
  void RunUpdate();
  void RunLateUpdate();
  void RunOverlay();
  void FlushDestroyed();
  // Replaces everything but the survivors with what `build` creates.
  void Load(const std::string& name, const std::function<void(Scene&)>& build);

 private:
  friend class SceneObject;

  void Register(Component* component);
  void Wake(SceneObject& object);
  void WakeTree(SceneObject& top);
  void WakePending();
  // The frame passes, each with the components that may still have its hook, in creation
  // order: one that turns out not to override it leaves that pass's list.
  enum Pass { kUpdatePass, kPhysicsStepPass, kLateUpdatePass, kOverlayPass, kPasses };
  template <class Hook>
  void RunPass(Pass pass, Hook hook);
  void DropUnused(Pass pass);
  static void EnsureStarted(Component& c);
  void MarkDestroyed(SceneObject& object);
  static void Retire(Component& c);
  void DestroyNow(SceneObject* object);

  std::string name_;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<Component*> components_;  // creation order; compacted at the end of a frame
  std::array<std::vector<Component*>, kPasses> passes_;
  std::vector<SceneObject*> dormant_roots_;
  std::vector<SceneObject*> doomed_objects_;
  std::vector<Component*> doomed_components_;
  int building_ = 0;
};

}  // namespace platform
