// The screen text element: a UTF-8 text (lines split at '\n') in one font size.
//
// The text hangs from a point: its anchor on the screen plus a pixel offset. The text's
// box is laid around that point as text_anchor says, and its lines line up inside the box
// as alignment says. The box's size comes from Overlay::MeasureText, so hit tests use the
// renderer's font metrics once it installs them.
//
// Colour: a plain tint, alpha 0 (invisible) to 1 (opaque).
#pragma once

#include <string>

#include "platform/overlay/OverlayElement.h"
#include "platform/overlay/TextAnchor.h"

namespace platform {

class ScreenText : public OverlayElement {
 public:
  ScreenText() { color = Color{1, 1, 1, 1}; }

  std::string text;
  int font_size = 16;          // whole pixels
  Vector2 pixel_offset{0};     // from the anchor point
  TextAnchor text_anchor = TextAnchor::upper_left;
  TextAlignment alignment = TextAlignment::left;

  // The point the text hangs from, in screen pixels.
  Vector2 AnchorPoint() const;
  // The text's box on screen.
  Rect ScreenRect() const override;
};

}  // namespace platform
