#include "platform/overlay/OverlayScale.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

float Shorter(int width, int height) { return static_cast<float>(std::min(width, height)); }

}  // namespace

float OverlayScale::Base(int width, int height) {
  const float longer = static_cast<float>(std::max(width, height));
  // 16 × shorter / 9 rather than a rounded 16/9 times it, so 1280x720 gives 1280 exactly.
  return std::min(longer, 16.0f * Shorter(width, height) / 9.0f);
}

// Exactly 1 when the width is the base, so the 16:9 layout comes out bit for bit.
float OverlayScale::WidthFactor(int width, int height) {
  const float w = static_cast<float>(width);
  const float base = Base(width, height);
  return base == w ? 1.0f : base / w;
}

float OverlayScale::MinTouchSide(int width, int height) { return kMinTouchShare * Shorter(width, height); }

int OverlayScale::MinFontSize(int width, int height) {
  return static_cast<int>(std::ceil(kMinFontShare * Shorter(width, height)));
}

}  // namespace platform
