// An axis-aligned rectangle in pixels: a corner (x, y) and a size. Which corner depends on
// the frame it is used in: the lower-left one for overlay elements (y up), the top-left
// one for immediate drawing (y down).
#pragma once

#include "platform/math/Math.h"

namespace platform {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  float XMax() const { return x + width; }
  float YMax() const { return y + height; }
  Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }

  // Half-open on both axes, so a point on the edge two rectangles share belongs to one of
  // them only; a rectangle with no area contains nothing.
  bool Contains(Vector2 p) const { return p.x >= x && p.x < XMax() && p.y >= y && p.y < YMax(); }

  bool operator==(const Rect&) const = default;
};

}  // namespace platform
