/*
 * Places a text's box by stepping back from its hanging point by a share of the measured size.
 */
#include "platform/overlay/ScreenText.h"

#include "platform/input/Screen.h"
#include "platform/overlay/Overlay.h"

namespace platform {

Vector2 ScreenText::AnchorPoint() const {
  const Vector2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
  return anchor * screen + pixel_offset;
}

Rect ScreenText::ScreenRect() const {
  const Vector2 point = AnchorPoint();
  const Vector2 size = Overlay::MeasureText(text, font_size);
  // With upper_left the shares are 0 and 1, so a 100x20 text hung at (50, 300) has its lower-left
  // corner at (50, 280).
  return Rect{point.x - HorizontalFraction(text_anchor) * size.x, point.y - VerticalFraction(text_anchor) * size.y,
              size.x, size.y};
}

}  // namespace platform
