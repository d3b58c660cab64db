// Puts the player's car back on the road: remembers its last safe pose (on four wheels,
// near ground level) every few seconds and restores it when the flip button is released
// while the car is not on its four wheels, or when the car falls into water (Agua).
// Lives on the race scene's "GameLogic" object.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace platform {
class RigidBody;
class SceneObject;
class ScreenImage;
}  // namespace platform

class EfectosCoche;

class SistemaVoltearCoche : public platform::Component {
 public:
  platform::ScreenImage* boton_voltear_coche = nullptr;  // set on the scene object
  bool boton_voltear_coche_pulsado = false;
  EfectosCoche* script_efectos_coche = nullptr;
  float tiempo_guardar_posicion = 0;  // s since the last save attempt
  float retardo_guardar_posicion = 5;
  platform::Vector3 posicion_correcta{0};
  platform::Quaternion rotacion_correcta = platform::math::Identity();
  platform::SceneObject* player = nullptr;
  platform::Vector2 input_position{0};
  platform::RigidBody* rb_player = nullptr;

  // Keeps the car's pose as the safe one, if it is on four wheels below y = 1.
  void GuardarPosicionCorrecta();
  // Back to the safe pose, standing still (the spin is left as it was).
  void RecuperarPosicionCorrecta();

  void OnStart() override;
  void OnUpdate() override;
};
