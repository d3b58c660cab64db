/*
 * Turns a text anchor into the shares of the box's width and height that lie left of and below the
 * hanging point.
 */
#include "platform/overlay/TextAnchor.h"

namespace platform {

float HorizontalFraction(TextAnchor anchor) {
  switch (anchor) {
    case TextAnchor::upper_left:
    case TextAnchor::middle_left:
    case TextAnchor::lower_left:
      return 0.0f;
    case TextAnchor::upper_center:
    case TextAnchor::middle_center:
    case TextAnchor::lower_center:
      return 0.5f;
    case TextAnchor::upper_right:
    case TextAnchor::middle_right:
    case TextAnchor::lower_right:
      return 1.0f;
  }
  // Reached only by a value outside the enumerators, which then counts as left.
  return 0.0f;
}

// Counts upward from the bottom edge, as the screen frame does, so the upper anchors give 1 and
// not 0.
float VerticalFraction(TextAnchor anchor) {
  switch (anchor) {
    case TextAnchor::lower_left:
    case TextAnchor::lower_center:
    case TextAnchor::lower_right:
      return 0.0f;
    case TextAnchor::middle_left:
    case TextAnchor::middle_center:
    case TextAnchor::middle_right:
      return 0.5f;
    case TextAnchor::upper_left:
    case TextAnchor::upper_center:
    case TextAnchor::upper_right:
      return 1.0f;
  }
  return 1.0f;
}

}  // namespace platform
