/*
 * Drives one frame at a time: clamped real time becomes scaled game time, which is spent first on
 * fixed physics steps and then on the scene's passes. Scene code reads the shared time state, so
 * its fields are updated before the hooks that depend on them. A requested load waits until the
 * frame's destroyed objects have been flushed.
 */
#include "platform/scene/Engine.h"

#include <algorithm>
#include <cmath>

#include "platform/overlay/Overlay.h"
#include "platform/report/ReportSections.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/store/Preferences.h"

namespace platform {

namespace {

Engine* g_current = nullptr;

constexpr double kTimeEpsilon = 1e-9;

}  // namespace

Engine::Engine() : scene_(std::make_unique<Scene>()) { g_current = this; }

Engine::~Engine() {
  // The scene goes while the engine is still reachable: components' teardown may use it.
  if (physics_) physics_->Clear();
  // The scene must go before the physics service, so component teardown can still reach it.
  scene_.reset();
  physics_.reset();
  // What its scenes left for the report ends with the run.
  ReportSections::ForgetKept();
  if (g_current == this) g_current = nullptr;
}

Engine& Engine::Current() { return *g_current; }
bool Engine::Exists() { return g_current != nullptr; }

void Engine::SetPhysics(std::unique_ptr<PhysicsService> physics) { physics_ = std::move(physics); }

void Engine::Frame(double real_seconds) {
  if (frame_start_) frame_start_();
  // With the default limit a 2 s hitch counts as a third of a second.
  double unscaled = std::clamp(real_seconds, 0.0, time_.max_delta_time);
  ++time_.frame_count;
  time_.unscaled_delta_time = unscaled;
  time_.unscaled_time += unscaled;
  time_.delta_time = unscaled * std::max(0.0, time_.time_scale);
  time_.frame_game_time += time_.delta_time;

  RunPhysicsSteps();

  // The steps left this at the last step's time, which may lag the frame.
  time_.game_time = time_.frame_game_time;
  scene_->RunUpdate();
  sequencer_.ResumeDue(time_.game_time, time_.frame_count);
  scene_->RunLateUpdate();
  Overlay::BeginFrame();
  scene_->RunOverlay();
  if (drawer_) drawer_();
  scene_->FlushDestroyed();
  if (!pending_load_.empty()) {
    std::string name;
    // Emptied before loading, so a request made during the load survives to the next frame.
    name.swap(pending_load_);
    LoadScene(name);
  }
}

// Steps are counted, not summed, so step n always happens at exactly n x step.
void Engine::RunPhysicsSteps() {
  time_.in_physics_step = true;
  // With a 0.02 step and frame time 0.05, steps run at 0.02 and 0.04; the remaining 0.01 counts
  // towards the next frame. The epsilon keeps rounding from delaying a step that falls exactly on
  // the frame time.
  while ((time_.physics_steps + 1) * time_.fixed_step <= time_.frame_game_time + kTimeEpsilon) {
    ++time_.physics_steps;
    time_.game_time = time_.physics_steps * time_.fixed_step;
    scene_->RunPhysicsStep();
    if (physics_) physics_->Step(time_.fixed_step);
  }
  time_.in_physics_step = false;
}

bool Engine::LoadScene(const std::string& name) {
  const Scenes::Builder* build = Scenes::Find(name);
  if (!build) {
    Log::Line("Unknown scene \"" + name + "\"");
    return false;
  }
  scene_->Load(name, [build](Scene& scene) {
    (*build)(scene);
    Scenes::BuildEveryScene(scene);
  });
  Preferences::Get().Checkpoint();
  // Iterating a copy lets a listener add or remove listeners; one removed midway is still called
  // this time.
  auto listeners = loaded_listeners_;
  for (auto& [id, listener] : listeners) listener(name);
  return true;
}

int Engine::AddLoadedListener(LoadedListener listener) {
  int id = next_listener_id_++;
  loaded_listeners_.emplace_back(id, std::move(listener));
  return id;
}

void Engine::RemoveLoadedListener(int id) {
  std::erase_if(loaded_listeners_, [&](const auto& entry) { return entry.first == id; });
}

}  // namespace platform
