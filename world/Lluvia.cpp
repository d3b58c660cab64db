/*
 * Measures the car's speed in the physics step and uses it in the update to show or hide the rain.
 * Both steps go through Player(), which searches by tag again whenever its handle is empty.
 */
#include "world/Lluvia.h"

#include "platform/physics/RigidBody.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

void Lluvia::OnEnable() { Player(); }

platform::SceneObject* Lluvia::Player() {
  if (!player) {
    player = platform::Objects::FindWithTag("Player");
    // Looked up together with the car, so both handles change as a pair.
    cuerpo_ = player ? player->GetComponent<platform::RigidBody>() : nullptr;
  }
  return player.get();
}

void Lluvia::OnPhysicsStep() {
  if (!Player()) return;
  platform::RigidBody* cuerpo = cuerpo_.get();
  // A car without a body counts as standing still, so the rain shows.
  velocidad_rigidbody = cuerpo ? glm::length(cuerpo->Velocity()) : 0.0f;
}

void Lluvia::OnUpdate() {
  platform::SceneObject* coche = Player();
  if (!coche) return;
  const bool mostrar = velocidad_rigidbody <= kVelocidadMaxima;
  if (particulas_lluvia) particulas_lluvia->SetActive(mostrar);
  if (mostrar) transform().SetPosition(coche->transform().Position());
}
