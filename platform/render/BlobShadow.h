// A blob shadow: a soft dark ellipse laid on the ground under an object (a car), turned
// with its heading. After each frame's updates it casts a ray straight down from the
// object, skipping the object's own colliders, and sits on what it hits; it fades as the
// object rises and is gone beyond max_height. Headless runs place it too, so its
// position is known with or without a window.
#pragma once

#include <cstdint>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace platform {

class BlobShadow : public Component {
 public:
  BlobShadow();
  ~BlobShadow() override;

  Vector2 size{2, 4};      // metres across (object x) and along (object z)
  float opacity = 0.6f;    // darkness at ground contact
  float max_height = 6;    // metres above the ground where it has faded out
  uint32_t layer_mask = 0xFFFFFFFFu;

  bool Visible() const { return visible_; }
  Vector3 GroundPoint() const { return ground_point_; }
  Vector3 GroundNormal() const { return ground_normal_; }
  float Alpha() const { return alpha_; }  // opacity after the height fade

  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  bool visible_ = false;
  Vector3 ground_point_{0};
  Vector3 ground_normal_{0, 1, 0};
  float alpha_ = 0;
};

}  // namespace platform
