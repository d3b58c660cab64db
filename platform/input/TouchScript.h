// Scripted touches for headless runs: one event a line, "TIME ID X Y PHASE" (seconds since
// start, finger id, pixels from the lower-left corner, began/moved/stationary/ended/cancelled).
// '#' starts a comment that runs to the end of its line; blank lines are ignored.
#pragma once

#include <string>
#include <vector>

#include "platform/input/Input.h"

namespace platform {

class TouchScript {
 public:
  struct Event {
    double time;
    int finger_id;
    Vector2 position;
    TouchPhase phase;
  };

  // A script is a small text file typed or generated for a run: these bound what a wrong path
  // (a device, a pipe, a binary) can cost before it is refused.
  static constexpr size_t kMaxBytes = size_t{64} << 20;
  static constexpr size_t kMaxLineBytes = 4096;

  // Parses the script; on a malformed line returns false and says which line and why.
  bool Parse(const std::string& text, std::string& error);
  // Reads a regular file (symbolic links followed) of at most kMaxBytes, then parses it.
  bool Load(const std::string& path, std::string& error);

  // Feeds to the input every event whose time has come by `now` (unscaled seconds, so
  // touches still arrive while the game is paused).
  void Feed(double now);
  bool Finished() const { return next_ >= events_.size(); }
  const std::vector<Event>& Events() const { return events_; }

 private:
  std::vector<Event> events_;
  size_t next_ = 0;
};

}  // namespace platform
