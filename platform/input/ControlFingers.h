// One hand of fingers held on on-screen controls named by their scene objects, for what
// presses the controls from outside a player's own hand (bound keys, a driving bot, tests):
// a finger goes down at the centre of the control's overlay element, stays while held,
// follows the element when it moves, comes off it when it is hidden or gone, and lifts and
// goes down again when another element takes the control's place (a fallback shown instead,
// or a new object of that name), since a slide onto a button does not press it.
//
// Finger ids: each control a hand names gets its own id, kept for the hand's life, from
// kFirstFingerId up; the window numbers real fingers and the mouse from 0 (lowest free), so
// the two never meet. Input lists touches by id: a hand that names its controls up front
// gets their touches in that order.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/overlay/OverlayElement.h"
#include "platform/scene/Handle.h"

namespace platform {

class ControlFingers {
 public:
  static constexpr int kFirstFingerId = 1 << 20;

  explicit ControlFingers(const std::vector<std::string>& controls_first = {});
  ~ControlFingers();
  ControlFingers(const ControlFingers&) = delete;
  ControlFingers& operator=(const ControlFingers&) = delete;

  // Puts a finger on the control at once, or on `fallback` while the control is not shown.
  // False, and nothing pressed, when neither is shown. A finger already down stays put.
  bool Hold(const std::string& control, const std::string& fallback = {});
  void Release(const std::string& control);
  void ReleaseAll();
  // Where the control's finger is now; nothing while it is up.
  std::optional<Vector2> FingerOn(const std::string& control) const;
  int FingerId(const std::string& control);

  // Once a frame, before the input's frame begins: held fingers follow their controls.
  void Update();

 private:
  struct Finger {
    std::string fallback;
    Handle<OverlayElement> element;  // what the finger is on
    Vector2 position{0};
  };

  static OverlayElement* Shown(const std::string& name);
  void Lift(const std::string& control, const Finger& finger);

  std::map<std::string, int> ids_;
  std::map<std::string, Finger> down_;  // by control
};

}  // namespace platform
