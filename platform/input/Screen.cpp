/*
 * Holds one process-wide size that SetSize replaces whole; until it is called, the size reads 1280
 * by 720.
 */
#include "platform/input/Screen.h"

namespace platform {

namespace {

struct Size {
  int width = 1280;
  int height = 720;
};

Size& TheSize() {
  static Size size;
  return size;
}

}  // namespace

int Screen::Width() { return TheSize().width; }
int Screen::Height() { return TheSize().height; }
void Screen::SetSize(int width, int height) { TheSize() = Size{width, height}; }

}  // namespace platform
