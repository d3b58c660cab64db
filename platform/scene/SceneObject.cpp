/*
 * Owns an object's components and turns changes of activity, parent or attachment into their
 * lifecycle hooks. Each component carries flags for the hooks already run, so creation happens
 * once and enable and disable alternate. Activity is cached per object and refreshed from parent
 * to child, and message and contact dispatch depend on it.
 */
#include "platform/scene/SceneObject.h"

#include "platform/scene/Scene.h"

namespace platform {

SceneObject::SceneObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(this) {}

SceneObject::~SceneObject() {
  // Every component's sequences go before the first component is freed, so none outlives a sibling
  // it may refer to.
  for (auto& c : components_) c->DestroySequences();
  components_.clear();
  transform_.DetachAll();
}

void SceneObject::SetLayer(int layer) {
  // Layers are kept within 0 to 31: 40 becomes 31 and -1 becomes 0.
  layer_ = layer < 0 ? 0 : (layer > 31 ? 31 : layer);
  NotifyWatchers();
}

void SceneObject::Unwatch(ObjectWatcher& watcher) { std::erase(watchers_, &watcher); }

void SceneObject::SetActive(bool active) {
  if (active_self_ == active) return;
  active_self_ = active;
  RefreshActivity();
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->object_ = this;
  components_.push_back(std::move(component));
  if (dormant_ || destroyed_) return;
  scene_->Register(c);
  c->RefreshRunsHooks();
  if (!ActiveInHierarchy()) return;
  c->created_ = true;
  c->OnCreate();
  // OnCreate may have disabled, destroyed or deactivated this component, or already caused its
  // OnEnable through a nested refresh, so everything is checked again.
  if (c->enabled_ && !c->destroyed_ && ActiveInHierarchy() && !c->enable_called_) {
    c->enable_called_ = true;
    c->OnEnable();
  }
}

// Creation hooks run the first time an object is active in the hierarchy; enable and
// disable hooks follow every change. A deactivated object's sequences stop.
void SceneObject::RefreshActivity() {
  if (destroyed_) return;
  const Transform* parent = transform_.Parent();
  // Reads the parent's cached flag, so a parent has to be refreshed before its children.
  bool parent_active = !parent || parent->object().ActiveInHierarchy();
  active_in_hierarchy_ = active_self_ && parent_active;
  if (dormant_) return;
  bool active = active_in_hierarchy_;
  // Indexed, with the size read each time, because a hook may attach components and reallocate the
  // vector.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    c->RefreshRunsHooks();
    if (c->destroyed_) continue;
    if (active) {
      if (!c->created_) {
        c->created_ = true;
        c->OnCreate();
      }
      if (c->enabled_ && !c->enable_called_ && ActiveInHierarchy() && !c->destroyed_) {
        // Set before the hook, so a refresh from inside OnEnable does not call it twice.
        c->enable_called_ = true;
        c->OnEnable();
      }
    } else {
      if (c->enable_called_) {
        c->enable_called_ = false;
        c->OnDisable();
      }
      c->StopAllSequences();
    }
  }
  // Copy: hooks may reparent children.
  std::vector<Transform*> children = transform_.Children();
  for (Transform* child : children) child->object().RefreshActivity();
}

void SceneObject::OnParentChanged() { RefreshActivity(); }

bool SceneObject::SendMessage(const std::string& name, const MessageArgument& argument) {
  if (!ActiveInHierarchy()) return false;
  bool taken = false;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    // Only destroyed components are passed over; a disabled one still receives messages, unlike
    // the contact callbacks below.
    if (c->destroyed_) continue;
    for (const auto& m : c->messages_) {
      if (m.name != name) continue;
      m.handler(argument);
      taken = true;
    }
  }
  return taken;
}

void SceneObject::DispatchCollisionEnter(const Collision& collision) {
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    // Checked per component, since an earlier callback may have disabled a later one.
    if (c->IsActiveAndEnabled()) c->OnCollisionEnter(collision);
  }
}

void SceneObject::DispatchTriggerEnter(Collider& other) {
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->IsActiveAndEnabled()) c->OnTriggerEnter(other);
  }
}

}  // namespace platform
