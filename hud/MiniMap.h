// The race's heading-up minimap: on a second, orthographic camera above the player's car,
// drawn into a square viewport in the top-left corner (sized by the screen width, so it
// stays square on any screen) and optionally framed. Follows the car's ground position
// and heading every frame; its height, pitch and what it draws come from the scene.
#pragma once

#include <string>

#include "platform/math/Math.h"
#include "platform/overlay/Rect.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class Camera;
class SceneObject;
class ScreenImage;
}  // namespace platform

class MiniMap : public platform::Component {
 public:
  float height = 0;  // declared only: the camera keeps the height the scene gives it
  platform::Camera* camara = nullptr;  // set in the scene; else the camera on this object
  platform::Rect rect_camera;          // the viewport in screen pixels, computed at start
  std::string TagObjetivo;             // the tag of the followed object ("Player")
  platform::Handle<platform::SceneObject> Target;
  bool SeguirObjetivo = false;
  bool anadir_marco = false;
  platform::ScreenImage* marco = nullptr;

  void OnStart() override;
  void OnUpdate() override;

 private:
  void Seguir();

  platform::Quaternion inclinacion_ = platform::math::Identity();  // pitch and roll, kept
};
