// Rain that falls around the player's car while it goes slowly: above 20 m/s the rain is
// hidden (it could not keep up); at 20 m/s or less it shows and this object follows the car.
// `particulas_lluvia` is a child of this object (hiding this object itself would stop it).
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class RigidBody;
class SceneObject;
}  // namespace platform

class Lluvia : public platform::Component {
 public:
  static constexpr float kVelocidadMaxima = 20;  // m/s

  platform::Handle<platform::SceneObject> player;
  float velocidad_rigidbody = 0;  // the player car's speed, m/s, each physics step
  platform::SceneObject* particulas_lluvia = nullptr;

  void OnEnable() override;
  void OnPhysicsStep() override;
  void OnUpdate() override;

 private:
  // The car may be created after this object wakes; look again until it is there.
  platform::SceneObject* Player();

  platform::Handle<platform::RigidBody> cuerpo_;
};
