// How a text sits around the point it hangs from (TextAnchor) and how its lines line up
// with each other (TextAlignment).
#pragma once

namespace platform {

// Which point of the text's box lies on the anchor point: upper_left puts the box's
// top-left corner there, middle_center its centre.
enum class TextAnchor {
  upper_left,
  upper_center,
  upper_right,
  middle_left,
  middle_center,
  middle_right,
  lower_left,
  lower_center,
  lower_right,
};

enum class TextAlignment { left, center, right };

// Where the anchor point lies across the box, 0 (left or bottom) to 1 (right or top).
float HorizontalFraction(TextAnchor anchor);
float VerticalFraction(TextAnchor anchor);

}  // namespace platform
