#include "platform/input/ControlFingers.h"

#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

namespace platform {

namespace {

// Process-wide, so that two hands on one control are two fingers, as two real ones would be.
int NextFingerId() {
  static int next = ControlFingers::kFirstFingerId;
  return next++;
}

}  // namespace

ControlFingers::ControlFingers(const std::vector<std::string>& controls_first) {
  for (const std::string& control : controls_first) FingerId(control);
}

ControlFingers::~ControlFingers() { ReleaseAll(); }

int ControlFingers::FingerId(const std::string& control) {
  auto it = ids_.find(control);
  if (it == ids_.end()) it = ids_.emplace(control, NextFingerId()).first;
  return it->second;
}

OverlayElement* ControlFingers::Shown(const std::string& name) {
  if (name.empty() || !Engine::Exists()) return nullptr;
  SceneObject* object = Engine::Current().scene().Find(name);
  OverlayElement* element = object ? object->GetComponent<OverlayElement>() : nullptr;
  return element && element->Shown() ? element : nullptr;
}

bool ControlFingers::Hold(const std::string& control, const std::string& fallback) {
  if (down_.count(control)) return true;
  OverlayElement* element = Shown(control);
  if (!element) element = Shown(fallback);
  if (!element) return false;
  const Finger finger{fallback, element, element->ScreenRect().Center()};
  Input::FingerDown(FingerId(control), finger.position);
  down_.emplace(control, finger);
  return true;
}

void ControlFingers::Lift(const std::string& control, const Finger& finger) {
  Input::FingerUp(FingerId(control), finger.position);
}

void ControlFingers::Release(const std::string& control) {
  auto it = down_.find(control);
  if (it == down_.end()) return;
  Lift(control, it->second);
  down_.erase(it);
}

void ControlFingers::ReleaseAll() {
  while (!down_.empty()) Release(down_.begin()->first);
}

std::optional<Vector2> ControlFingers::FingerOn(const std::string& control) const {
  auto it = down_.find(control);
  if (it == down_.end()) return std::nullopt;
  return it->second.position;
}

// The input holds a down that follows an up of the same finger until the next frame, so a
// replaced control is let go for one frame and pressed on the next, as a hand would.
void ControlFingers::Update() {
  for (auto it = down_.begin(); it != down_.end();) {
    const std::string& control = it->first;
    Finger& finger = it->second;
    OverlayElement* element = Shown(control);
    if (!element) element = Shown(finger.fallback);
    if (!element) {
      Lift(control, finger);
      it = down_.erase(it);
      continue;
    }
    const Vector2 centre = element->ScreenRect().Center();
    if (element != finger.element.get()) {
      Lift(control, finger);
      Input::FingerDown(FingerId(control), centre);
      finger.element = element;
    } else if (centre != finger.position) {
      Input::FingerMove(FingerId(control), centre);
    }
    finger.position = centre;
    ++it;
  }
}

}  // namespace platform
