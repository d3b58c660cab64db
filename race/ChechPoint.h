// One checkpoint of the course: when the player's car drives into its trigger volume it
// counts itself in the race's checkpoint counter, shows the next checkpoint (or hides the
// checkpoint HUD after the last one), plays the HUD sound and switches itself off, so it
// counts once.
#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class AudioSource;
class Collider;
}  // namespace platform

class GameLogic;
class GestionCheckPoints;

class ChechPoint : public platform::Component {
 public:
  platform::Collider* col = nullptr;  // the trigger volume, set on the template
  std::string tag_coche = "Player";   // only a checkpoint for "Player" counts
  GestionCheckPoints* script_gestion_check_points = nullptr;  // on the parent
  platform::Handle<GameLogic> script_gamelogic;               // "GameLogic"
  platform::Handle<platform::AudioSource> efecto_sonido;      // "EfectoHUD"

  void OnStart() override;
  void OnTriggerEnter(platform::Collider& other) override;
};
