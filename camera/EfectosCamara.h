// Moves the chase camera's target point on the car: it rises while the car is in the air
// and dips briefly when the car lands fast, so jumps lift the view and landings bump it.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace platform {
class SceneObject;
}  // namespace platform

class ControlCochePlayer;
class EfectosCoche;

class EfectosCamara : public platform::Component {
 public:
  // Set on the scene object; else the car's "ObjetivoCamaraPlayer", where the race scene
  // makes the car only as it wakes.
  platform::SceneObject* punto_objetivo_camara = nullptr;
  platform::Vector3 posicion_inicial{0};  // the point's local position at start
  bool subir_objetivo_camara = false;
  bool punto_a_origen = true;
  ControlCochePlayer* script_control_coche_player = nullptr;
  EfectosCoche* script_efectos_coche_player = nullptr;

  void OnStart() override;
  void OnUpdate() override;

 private:
  float Aterrizaje(float y, float dt);
};
