// Puts the checkpoint label's row three label heights below the top edge, or lower where
// something above it (the clock) comes further down than that, as on a screen held
// upright. Acts once at creation, after the label background's own placement.
#pragma once

#include <limits>

#include "platform/scene/Component.h"

namespace platform {
class ScreenImage;
}

class PosicionadorHUDCheckpoints : public platform::Component {
 public:
  platform::ScreenImage* fondo_guitext_indicador_distancia = nullptr;
  // px from the bottom: the row's top edge stays at or under it.
  float techo = std::numeric_limits<float>::infinity();

  void OnCreate() override;
};
