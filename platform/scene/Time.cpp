/*
 * Gives scripts a static view of the current engine's TimeState. Nothing is stored here, so each
 * call reads or writes the engine's own values, narrowed to float where the return type asks for
 * it.
 */
#include "platform/scene/Time.h"

#include "platform/scene/Engine.h"

namespace platform {

namespace {

TimeState& State() { return Engine::Current().time(); }

}  // namespace

double Time::GameTime() { return State().game_time; }

float Time::DeltaTime() {
  const TimeState& t = State();
  return static_cast<float>(t.in_physics_step ? t.fixed_step : t.delta_time);
}

float Time::FixedDeltaTime() { return static_cast<float>(State().fixed_step); }
float Time::UnscaledDeltaTime() { return static_cast<float>(State().unscaled_delta_time); }
double Time::UnscaledTime() { return State().unscaled_time; }
float Time::TimeScale() { return static_cast<float>(State().time_scale); }
// Negative scales are stored as 0, so -1 freezes game time instead of reversing it.
void Time::SetTimeScale(float scale) { State().time_scale = scale < 0 ? 0 : scale; }
uint64_t Time::FrameCount() { return State().frame_count; }
int Time::TargetFrameRate() { return State().target_frame_rate; }
void Time::SetTargetFrameRate(int fps) { State().target_frame_rate = fps; }

}  // namespace platform
