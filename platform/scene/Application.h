// The application as a whole: quitting.
#pragma once

namespace platform {

class Application {
 public:
  // Ends the run after the current frame.
  static void Quit();
};

}  // namespace platform
