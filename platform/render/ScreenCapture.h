// Saving the screen to a PNG file, as a capture key asks. With a window the picture is
// the frame being drawn, written after it is complete; headless there is nothing drawn,
// so the file holds a black picture of the virtual screen's size (the file still
// appears, as the game's numbering of captures expects).
#pragma once

#include <functional>
#include <string>

namespace platform {

class ScreenCapture {
 public:
  static void CaptureScreenshot(const std::string& path);

  // Engine side: the window installs how captures are taken; empty restores the
  // headless behaviour.
  using Handler = std::function<void(const std::string& path)>;
  static void SetHandler(Handler handler);
};

}  // namespace platform
