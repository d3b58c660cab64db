// The size of the window, or of the virtual screen when headless, in pixels.
#pragma once

namespace platform {

class Screen {
 public:
  static int Width();
  static int Height();
  static void SetSize(int width, int height);
};

}  // namespace platform
