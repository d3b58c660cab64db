// What screen images and screen texts share: a component that hangs from a normalised
// anchor point on the screen, is ordered by depth, and is drawn and hit only while its
// object is active in the hierarchy and the component is enabled.
//
// Screen frame: pixels from the lower-left corner, x right, y up. The anchor and depth
// are fields of the element rather than its object's transform, so a screen element can
// be placed without giving its scene object (and its children) a degenerate 3D pose.
#pragma once

#include <cstdint>

#include "platform/math/Math.h"
#include "platform/overlay/Rect.h"
#include "platform/scene/Component.h"

namespace platform {

class OverlayElement : public Component {
 public:
  OverlayElement();
  ~OverlayElement() override;

  Vector2 anchor{0};  // normalised screen point, 0..1 on each axis
  int depth = 0;      // higher depth is drawn in front of lower depth
  Color color;

  // Drawn and hit-tested: enabled, on an object active in the hierarchy, not destroyed.
  bool Shown() const { return IsActiveAndEnabled(); }

  // The screen pixels the element covers now (the current screen size).
  virtual Rect ScreenRect() const = 0;

  // Whether a screen point (a touch) lies inside the element; never for a hidden one.
  bool HitTest(Vector2 screen_point) const { return Shown() && ScreenRect().Contains(screen_point); }

  // Creation order: breaks ties between equal depths (the later element is in front).
  uint64_t Order() const { return order_; }

 private:
  uint64_t order_;
};

}  // namespace platform
