// Puts the checkpoint label's row three label heights below the top edge on every
// screen. Acts once at creation, after the label background's own placement.
#pragma once

#include "platform/scene/Component.h"

namespace platform {
class ScreenImage;
}

class PosicionadorHUDCheckpoints : public platform::Component {
 public:
  platform::ScreenImage* fondo_guitext_indicador_distancia = nullptr;

  void OnCreate() override;
};
