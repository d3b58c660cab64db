/*
 * Finds the race HUD and the sound source by object name at the start, then waits for the player's
 * car to enter the trigger. The pick-up is first switched off and its sound played, then the total
 * for its type is raised and the HUD text refreshed. If either lookup fails the pick-up still
 * counts, only without the text or the sound.
 */
#include "world/Item.h"

#include "hud/GUICarrera.h"
#include "platform/math/Math.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/AudioSource.h"
#include "state/VariablesGlobales.h"

void Item::OnStart() {
  if (platform::SceneObject* game_logic = platform::Objects::Find("GameLogic")) {
    script_gui_carrera = game_logic->GetComponent<GUICarrera>();
  }
  if (platform::SceneObject* efecto = platform::Objects::Find("EfectoHUD")) {
    efecto_sonido = efecto->GetComponent<platform::AudioSource>();
  }
}

// A car touching the trigger with two colliders in one step reports twice: a pick-up that
// has gone (inactive) pays nothing more.
void Item::OnTriggerEnter(platform::Collider& other) {
  if (!other.object().CompareTag("Player") || !object().ActiveInHierarchy()) return;
  Recoger();
  GUICarrera* gui = script_gui_carrera.get();
  switch (tipo_item) {
    case TipoItem::creditos:
      // The sum stops at the type's limit instead of wrapping round, and it is stored before the
      // HUD is told to refresh.
      VariablesGlobales::creditos_conseguidos_desafio =
          platform::math::SaturatingAdd(VariablesGlobales::creditos_conseguidos_desafio, kCreditos);
      if (gui) gui->ActualizarGUITextCreditos();
      break;
    case TipoItem::fichas:
      VariablesGlobales::fichas_conseguidas_desafio =
          platform::math::SaturatingAdd(VariablesGlobales::fichas_conseguidas_desafio, kFichas);
      if (gui) gui->ActualizarGUITextFichas();
      break;
    case TipoItem::nitro_0:
    case TipoItem::nitro_1:
      break;
  }
}

void Item::Recoger() {
  // From here on the activity test in OnTriggerEnter turns a second report away.
  object().SetActive(false);
  if (platform::AudioSource* sonido = efecto_sonido.get()) sonido->PlayOneShot(sonido->Clip(), 1.0f);
}
