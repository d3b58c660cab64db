/*
 * Works out an image's pixel rectangle afresh from the current screen size.
 */
#include "platform/overlay/ScreenImage.h"

#include "platform/input/Screen.h"

namespace platform {

Rect ScreenImage::ScreenRect() const {
  const float w = static_cast<float>(Screen::Width());
  const float h = static_cast<float>(Screen::Height());
  const float scaled_w = scale.x * w;
  const float scaled_h = scale.y * h;
  // On an 800 px width, anchor 0.5, scale 0.5, inset x 10 and inset width 20 give x = 400 - 200 +
  // 10 = 210 and width 420.
  return Rect{anchor.x * w - scaled_w * 0.5f + pixel_inset.x, anchor.y * h - scaled_h * 0.5f + pixel_inset.y,
              scaled_w + pixel_inset.width, scaled_h + pixel_inset.height};
}

}  // namespace platform
