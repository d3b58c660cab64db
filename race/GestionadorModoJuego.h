// Hides, when the race scene is created, the HUD pieces the mode does not use: the
// countdown outside the time trial, the AI opponents outside a race, the checkpoint
// indicator in free drive.
#pragma once

#include "platform/scene/Component.h"

namespace platform {
class SceneObject;
}

class GestionadorModoJuego : public platform::Component {
 public:
  // Set on the scene object.
  platform::SceneObject* indicador_checkpoints = nullptr;
  platform::SceneObject* objeto_crono = nullptr;
  platform::SceneObject* indicador_players_ia_versus = nullptr;

  void OnCreate() override;
};
