// Carries the menu camera's rotation from one menu scene to the next: a scene starts the
// camera turned where the last one left it, so the slow turn goes on across screens.
#pragma once

#include "platform/scene/Component.h"

class MantenerRotacionPosicionEntreEscenas : public platform::Component {
 public:
  void OnStart() override;
  void OnLateUpdate() override;
};
