// Engine side: holds the windowed loop to the target frame rate by sleeping out what is
// left of each frame's share of a second. A frame that overran starts a fresh schedule
// rather than being followed by a burst of short ones.
#pragma once

#include <chrono>

namespace platform {

class FrameLimiter {
 public:
  // Returns when the next frame is due; no wait for a target of 0 or less (unlimited).
  void Wait(int target_fps);

 private:
  std::chrono::steady_clock::time_point next_{};
};

}  // namespace platform
