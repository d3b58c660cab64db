/*
 * Links a trigger volume to the race's progress. OnStart looks up the course manager on the parent
 * and the HUD sound by name; OnTriggerEnter does without either if it was not found. The counter
 * it raises is a shared global, which GameLogic resets in OnCreate and compares with the course's
 * checkpoint count to end the race.
 */
#include "race/ChechPoint.h"

#include "platform/physics/Collider.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/AudioSource.h"
#include "race/GameLogic.h"
#include "race/GestionCheckPoints.h"
#include "state/VariablesGlobales.h"

namespace {

// AI cars and traffic pass through without taking anything.
constexpr const char* kTagQueCuenta = "Player";

}  // namespace

void ChechPoint::OnStart() {
  if (platform::SceneObject* game_logic = platform::Objects::Find("GameLogic")) {
    script_gamelogic = game_logic->GetComponent<GameLogic>();
  }
  if (const platform::Transform* padre = transform().Parent()) {
    script_gestion_check_points = padre->object().GetComponent<GestionCheckPoints>();
  }
  if (platform::SceneObject* efecto = platform::Objects::Find("EfectoHUD")) {
    efecto_sonido = efecto->GetComponent<platform::AudioSource>();
  }
}

void ChechPoint::OnTriggerEnter(platform::Collider& other) {
  if (!other.object().CompareTag(tag_coche) || tag_coche != kTagQueCuenta) return;
  ++VariablesGlobales::variable_contador_checkpoints;
  if (GestionCheckPoints* recorrido = script_gestion_check_points) {
    // The counter already includes this checkpoint: in a course of five, the first four reveal the
    // next one and the fifth hides the HUD.
    if (VariablesGlobales::variable_contador_checkpoints < recorrido->GetNumeroCheckPoints()) {
      recorrido->ActivarSiguienteCheckPoint();
    } else {
      recorrido->DesactivarHUDCheckpoint();
    }
  }
  if (platform::AudioSource* sonido = efecto_sonido.get()) {
    if (sonido->Clip()) sonido->PlayOneShot(sonido->Clip(), 1.0f);
  }
  // Switched off, it cannot be taken twice.
  object().SetActive(false);
}
