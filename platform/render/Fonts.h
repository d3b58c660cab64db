// The game's fonts: DejaVu Sans from the system's font package, regular and bold, in any
// pixel size. Text is UTF-8 with lines split at '\n'. Needs no window or GPU.
//
// The game lays texts out and hit-tests them with the overlay's own measure, never with
// these metrics, so a run plays the same with or without a window (and with or without
// the font files); the renderer draws the real glyphs from each text's anchor point.
#pragma once

#include <string>
#include <string_view>

#include "platform/math/Math.h"
#include "platform/overlay/TextAnchor.h"
#include "platform/render/TextureImage.h"

namespace platform {

class Fonts {
 public:
  enum class Style { regular, bold };

  // Opens the font files once; false (and why) when they are missing.
  static bool Open(std::string& error);
  static bool IsOpen();
  static void Close();

  // Width of the longest line by the height of all lines, in pixels.
  static Vector2 Measure(std::string_view text, int font_size, Style style = Style::regular);
  // The text in white with its coverage in alpha, lines lined up as `alignment` says,
  // exactly Measure() in size (an empty text gives a 1 × 1 transparent picture).
  static TextureImage Render(std::string_view text, int font_size, TextAlignment alignment,
                             Style style = Style::regular);
};

}  // namespace platform
