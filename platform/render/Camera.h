// A view into the scene from its object's pose, looking along the object's forward axis
// (+z) with +y up. Cameras draw in order of depth, lowest first, each into its viewport;
// a camera that clears only depth (or nothing) draws over the ones before it, which is
// how a map camera sits in a corner over the chase view.
//
// Screen points are pixels from the lower-left corner of the screen; a screen point's z
// is the distance in metres in front of the camera, along its forward axis.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Math.h"
#include "platform/overlay/Rect.h"
#include "platform/render/Ray.h"
#include "platform/scene/Component.h"

namespace platform {

enum class CameraClearFlags { skybox, solid_color, depth_only, nothing };

class Camera : public Component {
 public:
  Camera();
  ~Camera() override;

  float field_of_view = 60;  // vertical, degrees (perspective)
  float near_clip_plane = 0.3f;
  float far_clip_plane = 1000;
  bool orthographic = false;
  float orthographic_size = 5;  // half the view's height in metres (orthographic)
  Rect rect{0, 0, 1, 1};        // viewport as fractions of the screen, from the lower left
  float depth = 0;
  CameraClearFlags clear_flags = CameraClearFlags::skybox;
  Color background_color{0.19f, 0.3f, 0.47f, 1};
  uint32_t culling_mask = 0xFFFFFFFFu;  // the layers it shows

  // The viewport in screen pixels; setting it stores the fractions of today's screen.
  Rect PixelRect() const;
  void SetPixelRect(const Rect& pixels);
  float Aspect() const;  // viewport width over height

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  // The ray from the camera through a screen point (from the near plane, orthographic).
  Ray ScreenPointToRay(Vector2 screen) const;

  // World to camera space with OpenGL's axes (camera forward is -z there), and camera
  // space to clip space.
  glm::mat4 ViewMatrix() const;
  glm::mat4 ProjectionMatrix() const;

  // The first active camera tagged "MainCamera", or null.
  static Camera* Main();
  // The active cameras in drawing order (depth, then creation).
  static std::vector<Camera*> AllCameras();
};

}  // namespace platform
