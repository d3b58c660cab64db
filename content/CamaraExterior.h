// The chase camera "CamaraExterior" of every scene the player drives in, with the sun
// "Luz_1" and the sky: behind and above the car, swinging out in drifts and lifting in
// jumps. It finds the car (tag "Player") before its first frame and starts where it will
// settle behind the player's start point, so the first frames already show the car from
// behind.
#pragma once

namespace platform {
class Camera;
class Scene;
}  // namespace platform

struct CamaraExterior {
  static constexpr float kDistancia = 5;  // metres behind the car
  static constexpr float kAltura = 1.5f;  // metres above it

  static platform::Camera* Crear(platform::Scene& scene);
};
