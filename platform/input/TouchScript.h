// Scripted touches for headless runs: one event a line, "TIME ID X Y PHASE" (seconds since
// start, finger id, pixels from the lower-left corner, began/moved/stationary/ended/cancelled).
// Blank lines and lines starting with '#' are ignored.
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

  // Parses the script; on a malformed line returns false and says which line and why.
  bool Parse(const std::string& text, std::string& error);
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
