// The pause menu's vertical layout: the control-scheme buttons hang from the top of the
// central panel, then the steering caption and row, then the brake caption and row, each
// under the one before. Acts once at creation, after the elements' own placement.
#pragma once

#include <array>

#include "platform/scene/Component.h"

namespace platform {
class ScreenImage;
}

class PosicionadorMenuPausa : public platform::Component {
 public:
  std::array<platform::ScreenImage*, 2> fondo_botones_control{};
  platform::ScreenImage* fondo_sensibilidad_control = nullptr;  // steering row
  platform::ScreenImage* fondo_sensibilidad_frenos = nullptr;   // brake row
  platform::ScreenImage* fondo_central_menu = nullptr;
  platform::ScreenImage* fondo_posicionador_guitext_0 = nullptr;  // steering caption
  platform::ScreenImage* fondo_posicionador_guitext_1 = nullptr;  // brake caption
  float separacion = 0;  // px, stored at creation

  void OnCreate() override;
};
