/*
 * Sleeps until a due time that advances by one period per call.
 */
#include "platform/window/FrameLimiter.h"

#include <thread>

namespace platform {

void FrameLimiter::Wait(int target_fps) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point now = Clock::now();
  if (target_fps <= 0) {
    next_ = now;
    return;
  }
  const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / target_fps));
  // At 50 fps, due at 100 ms: arriving at 110 gives 120, at 125 gives 145.
  next_ = (next_ == Clock::time_point{} || now > next_ + period) ? now + period : next_ + period;
  if (next_ > now) std::this_thread::sleep_until(next_);
}

}  // namespace platform
