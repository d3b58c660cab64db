// The main menu's vertical layout: the two mode tiles and the caption strips under them
// are centred together on the panel. Acts once at creation, after the elements' own
// placement.
#pragma once

#include "platform/scene/Component.h"

namespace platform {
class ScreenImage;
}

class PosicionadorMenuPrincipal : public platform::Component {
 public:
  platform::ScreenImage* fondo = nullptr;
  platform::ScreenImage* fondo_boton_0 = nullptr;
  platform::ScreenImage* fondo_boton_1 = nullptr;
  platform::ScreenImage* fondo_texto_boton_0 = nullptr;
  platform::ScreenImage* fondo_texto_boton_1 = nullptr;

  void OnCreate() override { CorregirSituacionElementos(); }
  void CorregirSituacionElementos();
};
