// Engine side: what a camera can skip before drawing. A box is skipped when it lies
// wholly outside the view volume, when all of it is deeper than the fog lets anything show
// through (only where the fog is the colour of what lies behind, the sky's horizon or the
// camera's background, so the cut cannot be seen), or when the things in it are so small
// at that depth that they would cover under kDetailPixels of the frame's height.
#pragma once

#include "platform/math/Math.h"
#include "platform/render/Frustum.h"
#include "platform/render/Mesh.h"

namespace platform {

class Camera;
struct RenderSettings;

class ViewCulling {
 public:
  static constexpr float kDetailPixels = 1.5f;

  ViewCulling(const Camera& camera, const RenderSettings& settings);

  // `detail_size`: the largest thing in the box, metres (its bounding diagonal).
  bool Shows(const Bounds& box, float detail_size) const;
  // Depth along the view axis beyond which nothing is drawn.
  float DrawDistance() const { return draw_distance_; }
  // The depth at which the fog leaves less than one colour step of a surface; infinite
  // without fog.
  static float FogHidingDepth(const RenderSettings& settings);

 private:
  Frustum frustum_;
  Vector3 eye_;
  Vector3 forward_;
  float draw_distance_;
  bool orthographic_;
  float pixels_per_metre_;  // perspective: at a depth of 1 m; orthographic: at any depth
};

}  // namespace platform
