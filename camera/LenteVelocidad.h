// The chase camera's lens at speed: the view widens smoothly as the car goes faster (up to
// eight degrees at 230 km/h) and, at the very top end only, shakes a little. It sits on
// "CamaraExterior" after CarSmoothFollow and leaves the follow rules alone: the shake is
// laid over the pose the follow gave and taken off again before the follow runs next.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class Camera;
}  // namespace platform

class ControlCochePlayer;

class LenteVelocidad : public platform::Component {
 public:
  platform::Camera* camara = nullptr;  // the camera on this object
  platform::Handle<ControlCochePlayer> script_control_coche_player;  // of the "Player" car
  float campo_base = 0;  // degrees: the lens as the scene set it

  // The field of view the lens settles at for a car at `velocidad` m/s.
  static float CampoObjetivo(float campo_base, float velocidad);
  // How far (0..1) the top-end shake is at `velocidad` m/s.
  static float FuerzaTemblor(float velocidad);

  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

 private:
  float Velocidad() const;

  platform::Vector3 temblor_{0};  // laid over the follow's position this frame
  double fase_ = 0;               // s of shake so far, for its wobble
};
