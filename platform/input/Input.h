// Touch input as script components read it: this frame's touches with their phases.
// Real fingers, the mouse's left button, bound keys and scripted touches all arrive
// through the finger events below and look the same to the game.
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
  // True on the frame a key was pressed (SDL key name, e.g. "F12").
  static bool GetKeyDown(const std::string& key);

  // Engine side: events since the last frame, applied in order by BeginFrame.
  static void FingerDown(int finger_id, Vector2 position);
  static void FingerMove(int finger_id, Vector2 position);
  static void FingerUp(int finger_id, Vector2 position);
  static void FingerCancel(int finger_id);
  static void KeyPressed(const std::string& key);
  static void BeginFrame();
  static void Reset();
};

}  // namespace platform
