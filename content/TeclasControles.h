// The desktop player's keys and gamepad inputs, bound to the race's on-screen controls: an
// input held holds a finger on its control, so the game sees only touches, wherever the
// layout puts the control. A control that is not shown gives way to its alternative: the
// steering buttons to the steering-wheel halves, and the pause button, which the pause menu
// hides, to the menu's resume button, so one key both pauses and resumes.
#pragma once

#include <vector>

#include "platform/input/ControlFingers.h"
#include "platform/input/HeldInputs.h"

class TeclasControles {
 public:
  struct Tecla {
    const char* entrada;      // as the window names it (platform::HeldInputs)
    const char* control;      // scene-object name of the control's picture
    const char* alternativa;  // pressed instead while the control is not shown; may be empty
  };

  static const std::vector<Tecla>& Tabla();

  // Once a frame, before the input's frame begins.
  void Actualizar(const platform::HeldInputs& entradas);

 private:
  platform::ControlFingers dedos_;
};
