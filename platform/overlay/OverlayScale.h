// The size overlay pieces are laid out at on a screen of any shape.
//
// Placing by shares of the screen width suits screens near 16:9, but on a flatter screen the
// pieces grow taller than the screen has room for, and on a screen held upright they shrink to
// a fraction of what the same phone shows on its side. So sizes are shares of a base that is
// the longer side, but never more than a 16:9 screen of the same shorter side: on 16:9 and
// narrower landscape screens that is the width; a 21:9 screen gets the layout of the 16:9
// screen of its height, and a portrait screen the layout of the same screen on its side.
#pragma once

namespace platform {

struct OverlayScale {
  // A touch target's shorter side is never under this share of the screen's shorter side
  // (48 px on 1024x768, 45 px on 1280x720): about a fingertip on a phone.
  static constexpr float kMinTouchShare = 1.0f / 16;
  // Glyphs under this share of the screen's shorter side (12 px on 720 and 768) blur and their
  // letters drift apart, so no text is set smaller.
  static constexpr float kMinFontShare = 1.0f / 64;

  // The base every size is a share of, in pixels.
  static float Base(int width, int height);
  // The base as a share of the screen width: 1 wherever the width is the base.
  static float WidthFactor(int width, int height);
  static float MinTouchSide(int width, int height);
  static int MinFontSize(int width, int height);
};

}  // namespace platform
