// Makes a visible wheel model follow its physics wheel: it rests where the suspension puts
// the tyre on the ground, turns with the steering, and its tyre spins with the car's speed.
#pragma once

#include "platform/math/Math.h"
#include "platform/physics/RaycastHit.h"
#include "platform/scene/Component.h"

namespace platform {
class RigidBody;
class SceneObject;
class WheelCollider;
}  // namespace platform

class Rueda : public platform::Component {
 public:
  platform::WheelCollider* wheel_collider_rueda = nullptr;
  platform::Vector3 centro_collider_rueda{0};  // world
  platform::SceneObject* rueda_rotacion_x = nullptr;  // carries the tyre mesh
  platform::RaycastHit hit;
  float smooth = 10;
  bool solo_giro = false;  // only spin the tyre, never move or steer the model
  platform::RigidBody* rigidbody_car = nullptr;  // the car's body; found above the model if unset
  float velocidad_giro = 200;  // degrees of spin per metre travelled

  void OnStart() override;
  void OnPhysicsStep() override;

 private:
  void SeguirSuspension(float dt);
  void Girar(float dt);
  bool BuscarSuelo(platform::Vector3 origen, platform::Vector3 abajo, float distancia);
};
