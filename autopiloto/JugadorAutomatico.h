// The --autopilot player: on the menu screens it taps their buttons, in the race it drives.
#pragma once

#include "autopiloto/Autopiloto.h"
#include "autopiloto/AutopilotoMenus.h"

class JugadorAutomatico {
 public:
  // Once per frame, before the frame's touches are read (Input::BeginFrame).
  void Paso() {
    menus_.Paso();
    conduccion_.Paso();
  }

 private:
  AutopilotoMenus menus_;
  Autopiloto conduccion_;
};
