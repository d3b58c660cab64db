// One immediate-drawing call, as recorded for the renderer. Coordinates are pixels from
// the top-left corner of the screen, y down. Colours are plain tints: white is a
// picture's natural look, and a label's colour is its text colour.
#pragma once

#include <string>

#include "platform/math/Math.h"
#include "platform/overlay/Rect.h"
#include "platform/overlay/TextAnchor.h"
#include "platform/overlay/Texture.h"

namespace platform {

inline constexpr Color kWhite{1, 1, 1, 1};

// How a label's text looks and where it sits inside the label's rectangle.
struct LabelStyle {
  int font_size = 16;
  Color color = kWhite;
  TextAnchor alignment = TextAnchor::upper_left;
};

struct OverlayCommand {
  enum class Kind { texture, label };

  Kind kind = Kind::texture;
  Rect rect;                 // x, y the top-left corner
  Color color = kWhite;
  // The whole drawing turns by this angle about the pivot; positive turns clockwise on
  // screen (y runs down here).
  float angle_degrees = 0;
  Vector2 pivot{0};
  Texture texture;           // texture commands
  std::string text;          // label commands
  int font_size = 0;
  TextAnchor alignment = TextAnchor::upper_left;
};

}  // namespace platform
