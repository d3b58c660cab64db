// The screen image element: a textured rectangle over the 3D view.
//
// Its rectangle on screen is its pixel inset, moved to the anchor point, plus an optional
// part proportional to the screen (scale, a fraction of the screen's width and height,
// centred on the anchor). With scale zero, which is how the game places everything, the
// pixel inset alone is the element's true position and size, offset from the anchor.
//
// Colour: 0.5 in each channel and in alpha is the picture's natural, fully opaque look
// (the renderer doubles the colour); lower alphas fade or dim it.
#pragma once

#include "platform/overlay/OverlayElement.h"
#include "platform/overlay/Texture.h"

namespace platform {

class ScreenImage : public OverlayElement {
 public:
  static constexpr Color kNaturalColor{0.5f, 0.5f, 0.5f, 0.5f};

  ScreenImage() { color = kNaturalColor; }

  Rect pixel_inset;   // x, y the lower-left corner, offset from the anchor point
  Vector2 scale{0};   // fractions of the screen size added to the inset's size
  Texture texture;

  Rect ScreenRect() const override;
};

}  // namespace platform
