// The desktop's keys and gamepad inputs held down, by name, as the window reports them for
// the game to bind. A press and release between two frames still counts for one frame.
//
// Names: SDL key names in lower case ("up", "w", "left shift", "escape") and "pad:" plus the
// SDL game-controller name of a button ("pad:a", "pad:start", "pad:dpleft"), a trigger
// ("pad:righttrigger") or a stick direction ("pad:leftx-", "pad:leftx+").
#pragma once

#include <set>
#include <string>

namespace platform {

class HeldInputs {
 public:
  void Press(const std::string& input);
  void Release(const std::string& input);
  void ReleaseAll();
  bool Held(const std::string& input) const { return held_.count(input) > 0; }
  // Held now, or pressed since the last EndFrame.
  bool Down(const std::string& input) const { return Held(input) || pressed_.count(input) > 0; }
  void EndFrame();

 private:
  std::set<std::string> held_;
  std::set<std::string> pressed_;
};

}  // namespace platform
