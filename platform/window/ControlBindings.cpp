/*
 * Turns held key and gamepad names into finger events on on-screen controls. Press and Release
 * only edit the held set and mark taps; Update compares that state with each control's touch and
 * sends finger down, move or up. Touches are kept per control, not per input, so two keys bound to
 * one control share one finger, which lifts when the last of them is let go. Finger ids come from
 * the shared FingerIds and go back on lift.
 */
#include "platform/window/ControlBindings.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/scene/Engine.h"

namespace platform {

namespace {

constexpr const char* kAccelerator = "ControlACELERADOR";
constexpr const char* kBrake = "ControlFRENAR";
constexpr const char* kLeft = "ControlIZQUIERDA";
constexpr const char* kRight = "ControlDERECHA";
constexpr const char* kLeftWheelHalf = "ControlMITAD_IZQUIERDA_VOLANTE";
constexpr const char* kRightWheelHalf = "ControlMITAD_DERECHA_VOLANTE";
constexpr const char* kNitro = "ControlNITRO";
constexpr const char* kCameraButton = "BotonCambioCamara";
constexpr const char* kFlipButton = "BotonVoltearCoche";
constexpr const char* kSettingsButton = "BotonMenuAjustes";
constexpr const char* kResumeButton = "BotonContinuar";

}  // namespace

std::vector<ControlBinding> ControlBindings::DefaultTable() {
  return {
      {"up", kAccelerator, ""},
      {"w", kAccelerator, ""},
      {"pad:righttrigger", kAccelerator, ""},
      {"pad:a", kAccelerator, ""},
      {"down", kBrake, ""},
      {"s", kBrake, ""},
      {"pad:lefttrigger", kBrake, ""},
      {"pad:b", kBrake, ""},
      {"left", kLeft, kLeftWheelHalf},
      {"a", kLeft, kLeftWheelHalf},
      {"pad:leftx-", kLeft, kLeftWheelHalf},
      {"pad:dpleft", kLeft, kLeftWheelHalf},
      {"right", kRight, kRightWheelHalf},
      {"d", kRight, kRightWheelHalf},
      {"pad:leftx+", kRight, kRightWheelHalf},
      {"pad:dpright", kRight, kRightWheelHalf},
      {"left shift", kNitro, ""},
      {"right shift", kNitro, ""},
      {"n", kNitro, ""},
      {"pad:x", kNitro, ""},
      {"pad:rightshoulder", kNitro, ""},
      {"c", kCameraButton, ""},
      {"pad:y", kCameraButton, ""},
      {"r", kFlipButton, ""},
      {"pad:back", kFlipButton, ""},
      {"escape", kSettingsButton, kResumeButton},
      {"pad:start", kSettingsButton, kResumeButton},
  };
}

ControlBindings::ControlBindings(FingerIds& ids, std::vector<ControlBinding> table)
    : ids_(ids), table_(std::move(table)) {}

void ControlBindings::Press(const std::string& input) {
  // An input already held is ignored, so a repeated press cannot mark a second tap.
  if (!held_.insert(input).second) return;
  for (const ControlBinding& b : table_) {
    // Indexing creates the control's touch on its first press; Update walks only these entries.
    if (b.input == input) touches_[b.control].tapped = true;
  }
}

void ControlBindings::Release(const std::string& input) { held_.erase(input); }

// Fingers stay down until the next Update, which finds nothing held and lifts them.
void ControlBindings::ReleaseAll() { held_.clear(); }

bool ControlBindings::Held(const std::string& control) const {
  return std::any_of(table_.begin(), table_.end(),
                     [&](const ControlBinding& b) { return b.control == control && held_.count(b.input); });
}

std::optional<Vector2> ControlBindings::ControlCenter(const std::string& name) {
  if (name.empty() || !Engine::Exists()) return std::nullopt;
  SceneObject* object = Engine::Current().scene().Find(name);
  const ScreenImage* image = object ? object->GetComponent<ScreenImage>() : nullptr;
  if (!image || !image->Shown()) return std::nullopt;
  return image->ScreenRect().Center();
}

std::optional<Vector2> ControlBindings::Target(const std::string& control) const {
  if (auto center = ControlCenter(control)) return center;
  for (const ControlBinding& b : table_) {
    // Only the first row with an alternative counts, so rows of one control need to carry the same
    // one.
    if (b.control == control && !b.alternative.empty()) return ControlCenter(b.alternative);
  }
  return std::nullopt;
}

void ControlBindings::Update() {
  for (auto& [control, touch] : touches_) {
    const bool held = Held(control);
    if (held || touch.tapped) {
      // With no target shown, a finger already down stays at its last position until the input is
      // released.
      if (std::optional<Vector2> target = Target(control)) {
        if (touch.finger < 0) {
          touch.finger = ids_.Acquire();
          Input::FingerDown(touch.finger, *target);
        } else if (*target != touch.position) {
          Input::FingerMove(touch.finger, *target);
        }
        touch.position = *target;
      }
    }
    // Cleared even when no target was found, so a tap on a hidden control is dropped, not kept for
    // later.
    touch.tapped = false;
    // For a tap already released, the finger acquired above goes up again within this same call.
    if (!held && touch.finger >= 0) {
      Input::FingerUp(touch.finger, touch.position);
      ids_.Release(touch.finger);
      touch.finger = -1;
    }
  }
}

}  // namespace platform
