/*
 * Turns finger, key and text events that arrive between frames into a picture that holds still for
 * a whole frame. Events queue up in one shared state, and BeginFrame applies them and rebuilds
 * what the getters return. An event that would hide a finger's began phase, or press again one
 * that ended this frame, goes back in the queue for the next frame. The state has no lock, so
 * events and reads belong on one thread.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <map>

namespace platform {

namespace {

enum class EventKind { down, move, up, cancel };

struct FingerEvent {
  EventKind kind;
  int finger_id;
  Vector2 position;
};

struct Finger {
  Vector2 position{0};
  Vector2 last_position{0};
  TouchPhase phase = TouchPhase::began;
};

// The pending members collect between frames; touches, keys_down and text_typed are the current
// frame's answer. The fingers are ordered by id, and so are the touches built from them.
struct InputState {
  std::vector<FingerEvent> pending;
  std::map<int, Finger> fingers;
  std::vector<Touch> touches;
  std::vector<std::string> keys_pending;
  std::vector<std::string> keys_down;
  std::string text_pending;
  std::string text_typed;
  bool text_input = false;
  bool withheld = false;
  const std::vector<Touch> none;
};

InputState& State() {
  static InputState state;
  return state;
}

bool Ending(TouchPhase p) { return p == TouchPhase::ended || p == TouchPhase::cancelled; }

// Applies one event; returns false when it must wait for the next frame (a finger that
// began this frame shows "began" for one whole frame before it moves or ends).
bool Apply(InputState& s, const FingerEvent& e, std::vector<int>& began_now) {
  bool began_this_frame = std::find(began_now.begin(), began_now.end(), e.finger_id) != began_now.end();
  auto it = s.fingers.find(e.finger_id);
  switch (e.kind) {
    case EventKind::down:
      // True drops a repeated down; false keeps one that follows a lift until BeginFrame has
      // erased the ended finger.
      if (it != s.fingers.end()) return !Ending(it->second.phase);  // down already, or lifted this frame
      s.fingers[e.finger_id] = Finger{e.position, e.position, TouchPhase::began};
      began_now.push_back(e.finger_id);
      return true;
    case EventKind::move:
      if (it == s.fingers.end() || Ending(it->second.phase)) return true;
      if (began_this_frame) return false;
      if (e.position == it->second.position) return true;  // held still
      it->second.position = e.position;
      it->second.phase = TouchPhase::moved;
      return true;
    case EventKind::up:
    case EventKind::cancel:
      if (it == s.fingers.end() || Ending(it->second.phase)) return true;
      if (began_this_frame) return false;
      // A cancel carries no real position, so the finger stays where it last was.
      if (e.kind == EventKind::up) it->second.position = e.position;
      it->second.phase = e.kind == EventKind::up ? TouchPhase::ended : TouchPhase::cancelled;
      return true;
  }
  return true;
}

}  // namespace

int Input::TouchCount() { return static_cast<int>(Touches().size()); }

Touch Input::GetTouch(int index) {
  const auto& touches = Touches();
  if (index < 0 || index >= static_cast<int>(touches.size())) return Touch{};
  return touches[index];
}

// Withholding changes only this view: fingers go on being tracked, and keys and text are still
// reported.
const std::vector<Touch>& Input::Touches() { return State().withheld ? State().none : State().touches; }

void Input::SetWithheld(bool withheld) { State().withheld = withheld; }
const std::vector<Touch>& Input::AllTouches() { return State().touches; }

bool Input::GetKeyDown(const std::string& key) {
  const auto& keys = State().keys_down;
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

const std::string& Input::TypedText() { return State().text_typed; }

void Input::StartTextInput() { State().text_input = true; }

void Input::StopTextInput() {
  State().text_input = false;
  // text_typed is left alone, so the current frame still reads what it was given.
  State().text_pending.clear();
}

bool Input::TextInputActive() { return State().text_input; }

void Input::FingerDown(int id, Vector2 p) { State().pending.push_back({EventKind::down, id, p}); }
void Input::FingerMove(int id, Vector2 p) { State().pending.push_back({EventKind::move, id, p}); }
void Input::FingerUp(int id, Vector2 p) { State().pending.push_back({EventKind::up, id, p}); }
void Input::FingerCancel(int id) { State().pending.push_back({EventKind::cancel, id, {}}); }
void Input::KeyPressed(const std::string& key) { State().keys_pending.push_back(key); }

void Input::TextTyped(const std::string& text) {
  if (State().text_input) State().text_pending += text;
}

void Input::BeginFrame() {
  InputState& s = State();
  // Fingers that ended last frame are gone; the others stand still until an event says otherwise.
  std::erase_if(s.fingers, [](const auto& entry) { return Ending(entry.second.phase); });
  for (auto& [id, f] : s.fingers) {
    f.last_position = f.position;
    f.phase = TouchPhase::stationary;
  }
  std::vector<FingerEvent> events;
  // Taken out first, since the loop pushes waiting events back into pending. A finger that goes
  // down at x 10, moves to 30 and lifts at 35 between two frames shows began at 10, then ended at
  // 35 with a delta of 25.
  events.swap(s.pending);
  std::vector<int> began_now;
  for (const FingerEvent& e : events) {
    if (!Apply(s, e, began_now)) s.pending.push_back(e);
  }
  s.touches.clear();
  for (const auto& [id, f] : s.fingers) {
    s.touches.push_back(Touch{id, f.position, f.position - f.last_position, f.phase});
  }
  s.keys_down.clear();
  // The swap leaves keys_pending empty, so a press lasts one frame.
  s.keys_down.swap(s.keys_pending);
  s.text_typed.clear();
  s.text_typed.swap(s.text_pending);
}

// Held fingers vanish here without an ended or cancelled phase.
void Input::Reset() {
  InputState& s = State();
  s.pending.clear();
  s.fingers.clear();
  s.touches.clear();
  s.keys_pending.clear();
  s.keys_down.clear();
  s.text_pending.clear();
  s.text_typed.clear();
  s.text_input = false;
  s.withheld = false;
}

}  // namespace platform
