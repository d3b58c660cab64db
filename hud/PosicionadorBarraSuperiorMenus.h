// Lays the menus' top bar flush with the top edge of any screen, once, at creation.
#pragma once

#include "platform/scene/Component.h"

namespace platform {
class ScreenImage;
}

class PosicionadorBarraSuperiorMenus : public platform::Component {
 public:
  platform::ScreenImage* fondo_barra = nullptr;

  void OnCreate() override { CorregirSituacionElementos(); }
  void CorregirSituacionElementos();
};
