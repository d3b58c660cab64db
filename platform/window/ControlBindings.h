// Desktop controls: keys and gamepad inputs held down press the game's on-screen
// controls, as a finger held on them would. Each frame a held input's control is looked
// up by the scene-object name of its screen image, so the touch follows the layout (and
// moves with it); a control that is not shown is skipped for its alternative (the
// steering buttons give way to the steering-wheel halves, and the pause button, which the
// pause menu hides, to the menu's resume button, so one key both pauses and resumes). A
// press and release between two frames still makes a one-frame tap.
//
// Inputs are named as the window reports them: SDL key names in lower case ("up", "w",
// "left shift", "escape") and "pad:" plus the SDL game-controller name of a button
// ("pad:a", "pad:start", "pad:dpleft"), a trigger ("pad:righttrigger") or a stick
// direction ("pad:leftx-", "pad:leftx+").
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/window/FingerIds.h"

namespace platform {

struct ControlBinding {
  std::string input;
  std::string control;      // scene-object name of the screen image pressed
  std::string alternative;  // pressed instead while the control is not shown; may be empty
};

class ControlBindings {
 public:
  explicit ControlBindings(FingerIds& ids, std::vector<ControlBinding> table = DefaultTable());

  static std::vector<ControlBinding> DefaultTable();

  void Press(const std::string& input);
  void Release(const std::string& input);
  void ReleaseAll();
  // Once a frame, before the input's frame begins: finger events for the held controls.
  void Update();

 private:
  struct Touch {
    int finger = -1;
    Vector2 position{0};
    bool tapped = false;  // pressed since the last update
  };

  bool Held(const std::string& control) const;
  static std::optional<Vector2> ControlCenter(const std::string& name);
  std::optional<Vector2> Target(const std::string& control) const;

  FingerIds& ids_;
  std::vector<ControlBinding> table_;
  std::set<std::string> held_;
  std::map<std::string, Touch> touches_;  // by control
};

}  // namespace platform
