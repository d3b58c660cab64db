// A pick-up: the player's car that drives into its trigger takes it. Credits add 5 and
// tokens 1 to the challenge's totals, shown at once in the race HUD and paid out on the
// result screen; a nitro pick-up only vanishes with the sound. Any other car leaves it.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "state/Tipos.h"

namespace platform {
class AudioSource;
class Collider;
}  // namespace platform

class GUICarrera;

class Item : public platform::Component {
 public:
  static constexpr int kCreditos = 5;
  static constexpr int kFichas = 1;

  TipoItem tipo_item = TipoItem::creditos;  // set on the template
  platform::Handle<platform::AudioSource> efecto_sonido;  // of "EfectoHUD"
  platform::Handle<GUICarrera> script_gui_carrera;         // of "GameLogic"

  void OnStart() override;
  void OnTriggerEnter(platform::Collider& other) override;

 private:
  void Recoger();
};
