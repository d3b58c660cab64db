/*
 * Finds the recovery component once at start and calls it whenever a collider tagged "Player"
 * enters; while that pointer is null, entries are ignored.
 */
#include "vehicle/Agua.h"

#include "platform/physics/Collider.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "vehicle/SistemaVoltearCoche.h"

void Agua::OnStart() {
  if (platform::SceneObject* game_logic = platform::Objects::Find("GameLogic")) {
    script_voltear_coche = game_logic->GetComponent<SistemaVoltearCoche>();
  }
}

void Agua::OnTriggerEnter(platform::Collider& other) {
  if (!other.object().CompareTag("Player") || !script_voltear_coche) return;
  script_voltear_coche->RecuperarPosicionCorrecta();
}
