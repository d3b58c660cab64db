// Game time as script components read it.
#pragma once

#include <cstdint>

namespace platform {

class Time {
 public:
  // Scaled seconds since start; inside a physics step, the time of that step.
  static double GameTime();
  // Scaled seconds of this frame; inside a physics step, the fixed step.
  static float DeltaTime();
  static float FixedDeltaTime();  // 0.02
  static float UnscaledDeltaTime();
  static double UnscaledTime();
  static float TimeScale();
  // 0 freezes physics steps and timed waits; the frame hooks keep running.
  static void SetTimeScale(float scale);
  static uint64_t FrameCount();
  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);
};

}  // namespace platform
