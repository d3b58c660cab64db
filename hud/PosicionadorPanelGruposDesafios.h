// A class button's lock in the button's top-left corner, nudged a little right and up.
// Acts once at creation, after the class buttons' layout.
#pragma once

#include "platform/scene/Component.h"

namespace platform {
class ScreenImage;
}

class PosicionadorPanelGruposDesafios : public platform::Component {
 public:
  platform::ScreenImage* fondo_panel = nullptr;
  platform::ScreenImage* fondo_candado = nullptr;

  void OnCreate() override;
  void CorreccionEsquinaCandados_X();
  void CorreccionEsquinaCandados_Y();
};
