/*
 * Works out once what a camera's boxes are tested against: the view volume, a draw distance that
 * fog can shorten, and the scale from metres to pixels. Shows then tests each box against these
 * stored values, so a change to the camera or the settings needs a new object.
 */
#include "platform/render/ViewCulling.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Transform.h"

namespace platform {

namespace {

// Below half of one step of an 8-bit colour channel the fog's colour is all that shows.
constexpr float kHiddenFraction = 0.5f / 255.0f;

bool SameColour(Color a, Color b) {
  constexpr float kStep = 2.0f / 255.0f;
  return std::abs(a.r - b.r) <= kStep && std::abs(a.g - b.g) <= kStep && std::abs(a.b - b.b) <= kStep;
}

// A surface gone into the fog shows the fog's colour; it may go only where that is also
// the colour behind it.
float DrawDistanceOf(const Camera& camera, const RenderSettings& s) {
  // The other clear modes keep the camera's far plane, since the colour behind a surface is not
  // known there.
  const bool fog_is_background =
      (camera.clear_flags == CameraClearFlags::skybox && SameColour(s.fog_color, s.HorizonColor())) ||
      (camera.clear_flags == CameraClearFlags::solid_color && SameColour(s.fog_color, camera.background_color));
  return fog_is_background ? std::min(camera.far_clip_plane, ViewCulling::FogHidingDepth(s)) : camera.far_clip_plane;
}

}  // namespace

ViewCulling::ViewCulling(const Camera& camera, const RenderSettings& settings)
    : frustum_(camera.ProjectionMatrix() * camera.ViewMatrix()),
      eye_(camera.transform().Position()),
      forward_(camera.transform().Forward()),
      draw_distance_(DrawDistanceOf(camera, settings)),
      orthographic_(camera.orthographic) {
  const float height = camera.PixelRect().height;
  pixels_per_metre_ = orthographic_ ? height / std::max(2 * camera.orthographic_size, 1e-6f)
                                    : height / (2 * std::tan(camera.field_of_view * math::kDegToRad / 2));
}

float ViewCulling::FogHidingDepth(const RenderSettings& s) {
  if (!s.fog) return std::numeric_limits<float>::infinity();
  // Exponential fog keeps exp(-density × depth) of a surface, so at a density of 0.01 the limit is
  // ln 510 / 0.01, about 623 m; the squared rule gives about 250 m.
  const float ln_hidden = -std::log(kHiddenFraction);
  switch (s.fog_mode) {
    case FogMode::linear:
      return s.fog_end_distance;
    case FogMode::exponential:
      return s.fog_density > 0 ? ln_hidden / s.fog_density : std::numeric_limits<float>::infinity();
    case FogMode::exponential_squared:
      return s.fog_density > 0 ? std::sqrt(ln_hidden) / s.fog_density : std::numeric_limits<float>::infinity();
  }
  return std::numeric_limits<float>::infinity();
}

bool ViewCulling::Shows(const Bounds& box, float detail_size) const {
  if (!frustum_.Intersects(box)) return false;
  const Vector3 half = box.Size() / 2.0f;
  // The half size weighted by the axis's absolute components is the box's reach along that axis,
  // so this is the depth of its nearest corner, negative when that lies behind the eye.
  const float nearest = glm::dot(box.Center() - eye_, forward_) - glm::dot(half, glm::abs(forward_));
  if (nearest > draw_distance_) return false;
  if (detail_size <= 0) return true;
  // With 1080 pixels and a 60 degree view the scale is about 935, so a 1 m thing shows at 600 m
  // (1.56 pixels) but not at 1000 m (0.94). The floor on the depth covers boxes that reach the eye
  // or behind it.
  const float pixels = orthographic_ ? detail_size * pixels_per_metre_
                                     : detail_size * pixels_per_metre_ / std::max(nearest, 1e-3f);
  return pixels >= kDetailPixels;
}

}  // namespace platform
