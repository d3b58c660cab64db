// The engine: owns the live scene, time, the sequencer and the pluggable services, and
// runs one frame in the fixed order:
//   physics steps (each: per-step hooks, the physics world, contact callbacks)
//   -> per-frame hooks -> sequences whose wait ended -> after-update hooks
//   -> drawing -> objects destroyed this frame go -> a requested scene load happens.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/scene/Sequence.h"

namespace platform {

// The physics world, plugged in by the physics service.
class PhysicsService {
 public:
  virtual ~PhysicsService() = default;
  // Advances the world by one fixed step and delivers its contact and trigger callbacks.
  virtual void Step(double step) = 0;
  // The scene is about to be replaced or torn down.
  virtual void Clear() {}
};

struct TimeState {
  double game_time = 0;        // scaled seconds since start; inside a physics step, that step's time
  double frame_game_time = 0;  // game time of the current frame
  double unscaled_time = 0;
  double delta_time = 0;       // scaled frame time
  double unscaled_delta_time = 0;
  double fixed_step = 0.02;
  double time_scale = 1;
  double max_delta_time = 1.0 / 3.0;  // a long hitch is not caught up in physics steps
  uint64_t frame_count = 0;
  uint64_t physics_steps = 0;
  int target_frame_rate = 60;
  bool in_physics_step = false;
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool Exists();

  Scene& scene() { return *scene_; }
  TimeState& time() { return time_; }
  Sequencer& sequencer() { return sequencer_; }

  void SetPhysics(std::unique_ptr<PhysicsService> physics);
  PhysicsService* physics() { return physics_.get(); }
  // Called in the drawing phase of each frame, after the overlay hooks.
  void SetDrawer(std::function<void()> drawer) { drawer_ = std::move(drawer); }
  // Called at the start of each frame, before anything else (input arrives here).
  void SetFrameStart(std::function<void()> hook) { frame_start_ = std::move(hook); }

  // Runs one whole frame that took `real_seconds` of wall (or virtual) time.
  void Frame(double real_seconds);

  // Loads a registered scene now, replacing the current one. False for an unknown name.
  bool LoadScene(const std::string& name);
  // Asks for a load at the end of this frame (the last request wins).
  void RequestLoad(const std::string& name) { pending_load_ = name; }
  const std::string& PendingLoad() const { return pending_load_; }

  using LoadedListener = std::function<void(const std::string& scene)>;
  int AddLoadedListener(LoadedListener listener);
  void RemoveLoadedListener(int id);

  void RequestQuit() { quit_ = true; }
  bool QuitRequested() const { return quit_; }

 private:
  void RunPhysicsSteps();

  TimeState time_;
  Sequencer sequencer_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<PhysicsService> physics_;
  std::function<void()> drawer_;
  std::function<void()> frame_start_;
  std::string pending_load_;
  std::vector<std::pair<int, LoadedListener>> loaded_listeners_;
  int next_listener_id_ = 1;
  bool quit_ = false;
};

}  // namespace platform
