// The car status panel's vertical layout: the panel just under the menus' top bar, the
// first bar's background a little above the panel's lower edge and each further one
// stacked over the one before. Acts once at creation, after the elements' own placement.
#pragma once

#include <array>

#include "platform/scene/Component.h"

namespace platform {
class ScreenImage;
}

class PosicionadorBarrasEstadoCoche : public platform::Component {
 public:
  std::array<platform::ScreenImage*, 4> fondo_barras{};  // from the lowest bar up
  platform::ScreenImage* fondo = nullptr;                // the panel
  platform::ScreenImage* fondo_barra_superior = nullptr;

  void OnCreate() override;
};
