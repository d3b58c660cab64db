/*
 * Maps points between the world, clip space and screen pixels for a camera, and finds the active
 * cameras through the registry they join on construction. The pixel conversions all go through
 * PixelRect, which reads the screen size anew on each call, so a resized window needs no update
 * here. The matrices are likewise rebuilt from the current pose and lens fields.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/input/Screen.h"
#include "platform/render/RenderRegistry.h"
#include "platform/scene/SceneObject.h"

namespace platform {

namespace {

Vector2 ScreenSize() { return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }

}  // namespace

Camera::Camera() { RenderRegistry::Add(this); }

Camera::~Camera() { RenderRegistry::Remove(this); }

Rect Camera::PixelRect() const {
  // Edges are clamped rather than the width, so an overhanging viewport is cut off at the screen:
  // x 0.75 with width 0.5 on 1000 pixels runs from 750 to 1000, 250 wide.
  const Vector2 screen = ScreenSize();
  const float x0 = std::clamp(rect.x, 0.0f, 1.0f) * screen.x;
  const float y0 = std::clamp(rect.y, 0.0f, 1.0f) * screen.y;
  const float x1 = std::clamp(rect.XMax(), 0.0f, 1.0f) * screen.x;
  const float y1 = std::clamp(rect.YMax(), 0.0f, 1.0f) * screen.y;
  return Rect{x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

void Camera::SetPixelRect(const Rect& pixels) {
  // At least one pixel each way, so a screen of zero size cannot cause a division by zero.
  const Vector2 screen = glm::max(ScreenSize(), Vector2(1));
  rect = Rect{pixels.x / screen.x, pixels.y / screen.y, pixels.width / screen.x, pixels.height / screen.y};
}

float Camera::Aspect() const {
  const Rect px = PixelRect();
  return px.height > 0 ? px.width / px.height : 1.0f;
}

// The engine's frame is left-handed (forward +z); OpenGL's camera looks down -z, so the
// inverse of the camera's pose is followed by a flip of z.
glm::mat4 Camera::ViewMatrix() const {
  const glm::mat4 pose = glm::translate(glm::mat4(1), transform().Position()) * glm::mat4_cast(transform().Rotation());
  return glm::scale(glm::mat4(1), Vector3(1, 1, -1)) * glm::inverse(pose);
}

glm::mat4 Camera::ProjectionMatrix() const {
  const float aspect = Aspect();
  if (orthographic) {
    return glm::ortho(-orthographic_size * aspect, orthographic_size * aspect, -orthographic_size, orthographic_size,
                      near_clip_plane, far_clip_plane);
  }
  return glm::perspective(field_of_view * math::kDegToRad, aspect, near_clip_plane, far_clip_plane);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector4 clip = ProjectionMatrix() * ViewMatrix() * Vector4(world, 1);
  // In perspective w is the distance ahead, zero in the camera's own plane. Points behind keep
  // their negative w and come out mirrored, so callers must check that the returned z is positive.
  const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
  const Rect px = PixelRect();
  const float ahead = glm::dot(world - transform().Position(), transform().Forward());
  return {px.x + (clip.x / w * 0.5f + 0.5f) * px.width, px.y + (clip.y / w * 0.5f + 0.5f) * px.height, ahead};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Rect px = PixelRect();
  const float nx = px.width > 0 ? (screen.x - px.x) / px.width * 2 - 1 : 0;
  const float ny = px.height > 0 ? (screen.y - px.y) / px.height * 2 - 1 : 0;
  // Perspective widens with distance: at 60 degrees and z = 10 the half height is 10 · tan 30° ≈
  // 5.77 m.
  const float half_height =
      orthographic ? orthographic_size : screen.z * std::tan(field_of_view * 0.5f * math::kDegToRad);
  const Vector3 local(nx * half_height * Aspect(), ny * half_height, screen.z);
  return transform().Position() + transform().Rotation() * local;
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  const Vector3 start = ScreenToWorldPoint(Vector3(screen, near_clip_plane));
  if (orthographic) return Ray{start, math::Normalized(transform().Forward())};
  // Needs a near plane above zero; at zero the start would coincide with the camera and leave no
  // direction.
  return Ray{start, math::Normalized(start - transform().Position())};
}

Camera* Camera::Main() {
  for (Camera* camera : RenderRegistry::All<Camera>()) {
    if (camera->IsActiveAndEnabled() && camera->object().CompareTag("MainCamera")) return camera;
  }
  return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
  std::vector<Camera*> active;
  for (Camera* camera : RenderRegistry::All<Camera>()) {
    if (camera->IsActiveAndEnabled()) active.push_back(camera);
  }
  // The stable sort keeps registry order among cameras of equal depth.
  std::stable_sort(active.begin(), active.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return active;
}

}  // namespace platform
