// The desktop player's keys and gamepad inputs on the menu screens: the arrows, Tab and
// the d-pad move the screen's highlight, Enter, Space and the pad's A hold a finger on the
// highlighted button for as long as they are held, Esc and the pad's B on the screen's
// back button. On a screen without a menu highlight (the race) they do nothing here.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/input/ControlFingers.h"
#include "platform/input/HeldInputs.h"

class TeclasMenus {
 public:
  enum class Accion { anterior, siguiente, pulsar, atras };
  struct Tecla {
    const char* entrada;  // as the window names it (platform::HeldInputs)
    Accion accion;
  };

  static const std::vector<Tecla>& Tabla();

  // Once a frame, before the input's frame begins.
  void Actualizar(const platform::HeldInputs& entradas);

 private:
  void Empezar(const Tecla& tecla);

  platform::ControlFingers dedos_;
  std::set<std::string> abajo_;                  // inputs down at the last frame
  std::map<std::string, std::string> sostiene_;  // input -> the control its finger is on
};
