/*
 * Owns the scene objects and takes their components through waking, the frame's passes and
 * deletion. Objects made during a build stay dormant until the outermost build ends; waking
 * registers their components in components_ and in one list per pass, which the Run methods walk.
 * Destroy retires its target at once and queues it, and FlushDestroyed later removes it from those
 * lists and frees it. Load joins these steps: it destroys the roots that do not survive, flushes,
 * builds and wakes.
 */
#include "platform/scene/Scene.h"

#include <algorithm>
#include <unordered_set>

#include "platform/scene/Log.h"
#include "platform/scene/Resources.h"

namespace platform {

Scene::~Scene() {
  // Components go first, so none of them outlives an object another one points at.
  for (auto& object : objects_) {
    for (auto& c : object->components_) c->DestroySequences();
  }
  // These lists hold bare pointers, so clearing them frees nothing; the components are freed with
  // their objects below.
  components_.clear();
  for (auto& pass : passes_) pass.clear();
  objects_.clear();
}

SceneObject* Scene::CreateObject(std::string name, SceneObject* parent) {
  auto owned = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject* object = owned.get();
  objects_.push_back(std::move(owned));
  // Under a dormant parent the new object is dormant even outside a build, and needs no entry in
  // dormant_roots_ because Wake reaches it through the parent.
  object->dormant_ = Building() || (parent && parent->Dormant());
  if (parent) object->transform().SetParent(&parent->transform(), false);
  // A dormant object under a live parent wakes on its own when the build ends.
  if (object->dormant_ && (!parent || !parent->Dormant())) dormant_roots_.push_back(object);
  return object;
}

SceneObject* Scene::Instantiate(const std::string& path) {
  const auto* build = Resources::FindTemplate(path);
  if (!build) {
    Log::Line("No template at resource path \"" + path + "\"");
    return nullptr;
  }
  ++building_;
  SceneObject* root = (*build)(*this);
  --building_;
  if (!root) return nullptr;
  // Still building when nested in another build or called from the overload with a pose; the outer
  // call then does the waking.
  if (!Building()) WakePending();
  return root;
}

SceneObject* Scene::Instantiate(const std::string& path, Vector3 position, Quaternion rotation) {
  // The pose goes on before the hooks run, so creation code sees where it stands.
  ++building_;
  SceneObject* root = Instantiate(path);
  if (root) root->transform().SetPositionAndRotation(position, rotation);
  --building_;
  if (!Building()) WakePending();
  return root;
}

void Scene::WakeTree(SceneObject& top) {
  if (!top.dormant_ || top.destroyed_) return;
  Transform* parent = top.transform().Parent();
  if (parent && parent->object().Dormant()) return;  // wakes with its parent
  Wake(top);
  // Follows Wake, because RefreshRunsHooks gives false for a component whose object is still
  // dormant.
  top.RefreshActivity();
}

void Scene::Wake(SceneObject& object) {
  if (!object.dormant_) return;
  object.dormant_ = false;
  // A parent's components register before its children's, which sets their order in the passes.
  for (auto& c : object.components_) Register(c.get());
  for (Transform* child : object.transform().Children()) Wake(child->object());
}

void Scene::WakePending() {
  std::vector<SceneObject*> roots;
  roots.swap(dormant_roots_);
  for (SceneObject* r : roots) WakeTree(*r);
}

void Scene::Register(Component* component) {
  components_.push_back(component);
  for (auto& pass : passes_) pass.push_back(component);
}

namespace {

// A pass's hook bit in Component::unused_hooks_.
uint8_t HookBit(int pass) { return static_cast<uint8_t>(1u << pass); }

}  // namespace

void Scene::DropUnused(Pass pass) {
  // The shift must match the hook constants in Component: pass 2 gives 4, the value of
  // kLateUpdateHook, so both orders have to change together.
  const uint8_t bit = HookBit(pass);
  std::erase_if(passes_[pass], [bit](const Component* c) { return (c->unused_hooks_ & bit) != 0; });
}

void Scene::Destroy(SceneObject* object) {
  if (!object || object->destroyed_) return;
  // Disable hooks run now, so nothing keeps acting on an object that is going away.
  MarkDestroyed(*object);
  // Only the top object is queued; the flush finds its children itself.
  doomed_objects_.push_back(object);
}

void Scene::MarkDestroyed(SceneObject& object) {
  for (auto& c : object.components_) Retire(*c);
  object.destroyed_ = true;
  for (Transform* child : object.transform().Children()) MarkDestroyed(child->object());
}

// A component that is going away stops acting at once: disabled, no hooks, no sequences.
void Scene::Retire(Component& c) {
  if (c.enable_called_) {
    // Cleared before the hook, so a SetEnabled(false) inside OnDisable does not call it again.
    c.enable_called_ = false;
    c.OnDisable();
  }
  // From here StartSequence refuses new sequences; one started by OnDisable is stopped below.
  c.destroyed_ = true;
  c.runs_hooks_ = false;
  c.DestroySequences();
}

void Scene::Destroy(Component* component) {
  if (!component || component->destroyed_) return;
  Retire(*component);
  doomed_components_.push_back(component);
}

void Scene::KeepOnLoad(SceneObject* object) {
  // Load looks at roots only, so the mark goes on the root and keeps the whole tree.
  if (object) object->transform().Root().object().survives_load_ = true;
}

SceneObject* Scene::Find(const std::string& name) const {
  for (const auto& o : objects_) {
    // Objects are held in creation order, so the oldest of several matches wins.
    if (o->ActiveInHierarchy() && !o->dormant_ && o->Name() == name) return o.get();
  }
  return nullptr;
}

SceneObject* Scene::FindWithTag(const std::string& tag) const {
  for (const auto& o : objects_) {
    if (o->ActiveInHierarchy() && !o->dormant_ && o->Tag() == tag) return o.get();
  }
  return nullptr;
}

std::vector<SceneObject*> Scene::FindAllWithTag(const std::string& tag) const {
  std::vector<SceneObject*> found;
  for (const auto& o : objects_) {
    if (o->ActiveInHierarchy() && !o->dormant_ && o->Tag() == tag) found.push_back(o.get());
  }
  return found;
}

void Scene::EnsureStarted(Component& c) {
  if (c.started_) return;
  c.started_ = true;
  c.OnStart();
}

// Components added while a pass runs wait for the next pass; the index loop stays valid
// while the list grows.
template <class Hook>
void Scene::RunPass(Pass pass, Hook hook) {
  const std::vector<Component*>& list = passes_[pass];
  const uint8_t bit = HookBit(pass);
  const size_t count = list.size();
  bool unused = false;
  for (size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    if (!c->IsActiveAndEnabled()) continue;
    EnsureStarted(*c);
    // Asked again because OnStart may have disabled or destroyed the component.
    if (c->IsActiveAndEnabled()) hook(*c);
    // The base version of a hook sets its bit when called, so a component without an override
    // leaves this pass after its first call. Erasing waits until the loop is over, since it would
    // shift the indexes.
    unused = unused || (c->unused_hooks_ & bit);
  }
  if (unused) DropUnused(pass);
}

void Scene::RunPhysicsStep() {
  RunPass(kPhysicsStepPass, [](Component& c) { c.OnPhysicsStep(); });
}

void Scene::RunUpdate() {
  RunPass(kUpdatePass, [](Component& c) { c.OnUpdate(); });
}

void Scene::RunLateUpdate() {
  RunPass(kLateUpdatePass, [](Component& c) { c.OnLateUpdate(); });
}

void Scene::RunOverlay() {
  const std::vector<Component*>& list = passes_[kOverlayPass];
  const size_t count = list.size();
  bool unused = false;
  for (size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    // This pass does not start components; one that no other pass has started yet is skipped.
    if (c->started_ && c->IsActiveAndEnabled()) c->OnOverlay();
    unused = unused || (c->unused_hooks_ & HookBit(kOverlayPass));
  }
  if (unused) DropUnused(kOverlayPass);
}

void Scene::FlushDestroyed() {
  if (doomed_objects_.empty() && doomed_components_.empty()) return;
  std::unordered_set<const Component*> gone(doomed_components_.begin(), doomed_components_.end());
  std::unordered_set<const SceneObject*> gone_objects;
  // Destroying may run destructors that destroy more; loop until the lists stay empty.
  while (!doomed_objects_.empty() || !doomed_components_.empty()) {
    std::vector<SceneObject*> objects;
    objects.swap(doomed_objects_);
    std::vector<Component*> comps;
    comps.swap(doomed_components_);
    for (Component* c : comps) gone.insert(c);
    for (SceneObject* o : objects) {
      std::vector<SceneObject*> stack{o};
      while (!stack.empty()) {
        SceneObject* s = stack.back();
        stack.pop_back();
        gone_objects.insert(s);
        for (auto& c : s->components_) gone.insert(c.get());
        for (Transform* child : s->transform().Children()) stack.push_back(&child->object());
      }
    }
    // The bare pointers must leave the lists before the owners are freed, or the next pass would
    // follow dangling ones.
    std::erase_if(components_, [&](Component* c) { return gone.count(c) > 0; });
    for (auto& pass : passes_) std::erase_if(pass, [&](Component* c) { return gone.count(c) > 0; });
    for (Component* c : comps) {
      SceneObject& owner = c->object();
      // The component is freed together with its owner below.
      if (gone_objects.count(&owner)) continue;
      std::erase_if(owner.components_, [&](const auto& p) { return p.get() == c; });
    }
    // Queue order matters: a child destroyed before its parent comes first and is detached, so the
    // parent's walk no longer meets it. In the reverse case the child was already marked and did
    // not get queued.
    for (SceneObject* o : objects) DestroyNow(o);
  }
  // An object destroyed during its own build may still be listed here, and WakePending would
  // follow the freed pointer. The set is only compared by address, so its freed entries do no
  // harm.
  std::erase_if(dormant_roots_, [&](SceneObject* o) { return gone_objects.count(o) > 0; });
}

void Scene::DestroyNow(SceneObject* object) {
  std::vector<SceneObject*> doomed;
  std::vector<SceneObject*> stack{object};
  while (!stack.empty()) {
    SceneObject* s = stack.back();
    stack.pop_back();
    doomed.push_back(s);
    for (Transform* child : s->transform().Children()) stack.push_back(&child->object());
  }
  // Detached first, so a surviving parent does not keep a freed child.
  object->transform().SetParent(nullptr, false);
  std::unordered_set<const SceneObject*> set(doomed.begin(), doomed.end());
  // All components of the tree go before any of its objects, so their destructors can still reach
  // those objects.
  for (SceneObject* s : doomed) s->components_.clear();
  std::erase_if(objects_, [&](const auto& p) { return set.count(p.get()) > 0; });
}

void Scene::Load(const std::string& name, const std::function<void(Scene&)>& build) {
  for (auto& o : objects_) {
    if (!o->transform().Parent() && !o->survives_load_ && !o->destroyed_) Destroy(o.get());
  }
  FlushDestroyed();
  name_ = name;
  ++building_;
  if (build) build(*this);
  --building_;
  // Instantiate calls inside the build left their objects dormant too, so the whole scene stands
  // before its components wake.
  WakePending();
}

}  // namespace platform
