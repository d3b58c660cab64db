// A script component: behaviour attached to a scene object, called by the engine at
// fixed moments of the frame (see Scene for the order).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/scene/Sequence.h"

namespace platform {

class SceneObject;
class Transform;
class Scene;
struct Collision;
class Collider;

// The optional argument of a name-based message.
using MessageArgument = std::variant<std::monostate, bool, int, float, std::string>;

class Component {
 public:
  Component() = default;
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  SceneObject& object() const { return *object_; }
  Transform& transform() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy, and not destroyed.
  bool IsActiveAndEnabled() const { return runs_hooks_; }
  bool Destroyed() const { return destroyed_; }
  // Expires when the component is freed; see Handle.
  std::weak_ptr<void> AliveToken() const { return alive_; }

  // Starts a timed sequence owned by this component; it runs at once up to its first wait.
  void StartSequence(Sequence sequence);
  void StopAllSequences();
  size_t RunningSequences() const { return sequences_.size(); }

  // Lets other objects call `handler` through SceneObject::SendMessage(name).
  void RegisterMessage(const std::string& name, std::function<void(const MessageArgument&)> handler);

  // Hooks, called by the engine.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnStart() {}
  // The frame's hooks: a component that does not override one is not asked again.
  virtual void OnUpdate() { unused_hooks_ |= kUpdateHook; }
  virtual void OnPhysicsStep() { unused_hooks_ |= kPhysicsStepHook; }
  virtual void OnLateUpdate() { unused_hooks_ |= kLateUpdateHook; }
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnOverlay() { unused_hooks_ |= kOverlayHook; }

 private:
  friend class SceneObject;
  friend class Scene;
  friend class Sequencer;

  struct MessageHandler {
    std::string name;
    std::function<void(const MessageArgument&)> handler;
  };

  void ForgetSequence(Sequence::Handle h);
  // Recomputes runs_hooks_ after anything it depends on changed.
  void RefreshRunsHooks();
  void DestroySequences();

  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool enable_called_ = false;  // OnEnable ran and OnDisable has not
  bool started_ = false;
  bool destroyed_ = false;
  // Cached IsActiveAndEnabled: the frame passes read it for every component.
  bool runs_hooks_ = false;
  // The frame hooks it has been found not to override (their base versions set these
  // bits, in the order of Scene's passes).
  static constexpr uint8_t kUpdateHook = 1, kPhysicsStepHook = 2, kLateUpdateHook = 4, kOverlayHook = 8;
  uint8_t unused_hooks_ = 0;
  std::vector<Sequence::Handle> sequences_;
  std::vector<MessageHandler> messages_;
  std::shared_ptr<void> alive_ = std::make_shared<char>();
};

}  // namespace platform
