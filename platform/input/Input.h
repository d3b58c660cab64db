// Touch input as script components read it: this frame's touches with their phases.
// Real fingers, the mouse's left button, bound keys and scripted touches all arrive
// through the finger events below and look the same to the game. Text typed on a
// keyboard (for a name, say) arrives apart from them, and only while a scene asks for it.
#pragma once

#include <string>
#include <vector>

#include "platform/math/Math.h"

namespace platform {

enum class TouchPhase { began, moved, stationary, ended, cancelled };

struct Touch {
  int finger_id = 0;
  Vector2 position{0};  // pixels from the lower-left corner
  Vector2 delta{0};     // moved since the last frame
  TouchPhase phase = TouchPhase::began;
};

class Input {
 public:
  static int TouchCount();
  static Touch GetTouch(int index);
  static const std::vector<Touch>& Touches();
  // A layer of the engine that covers the whole screen (an ad) withholds the touches from
  // the game while it shows: Touches, TouchCount and GetTouch then report none, and the
  // layer reads them through AllTouches.
  static void SetWithheld(bool withheld);
  static const std::vector<Touch>& AllTouches();
  // True on the frame a key was pressed, by its SDL key name in lower case ("f12",
  // "escape"). Editing keys arrive here, not as typed text: "backspace", "delete",
  // "return", "left", "right".
  static bool GetKeyDown(const std::string& key);

  // The text typed during the last frame while text input was on, UTF-8; empty if none.
  static const std::string& TypedText();
  // A scene that reads typed text turns text input on while it does. The window then
  // opens the desktop's text input (and its on-screen keyboard, where there is one) and
  // keeps the keys from also acting as held controls; headless it is just this flag.
  static void StartTextInput();
  // Text typed after this and not yet seen by a frame is dropped.
  static void StopTextInput();
  static bool TextInputActive();

  // Engine side: events since the last frame, applied in order by BeginFrame.
  static void FingerDown(int finger_id, Vector2 position);
  static void FingerMove(int finger_id, Vector2 position);
  static void FingerUp(int finger_id, Vector2 position);
  static void FingerCancel(int finger_id);
  static void KeyPressed(const std::string& key);
  // Ignored while text input is off.
  static void TextTyped(const std::string& text);
  static void BeginFrame();
  static void Reset();
};

}  // namespace platform
