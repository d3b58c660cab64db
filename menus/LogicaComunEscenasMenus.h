// The main-menu and back buttons of screens with no script of their own for them. The
// main-menu button passes through the interstitial stop when `mostrar_intersticial` is set.
#pragma once

#include "menus/ScriptMenu.h"

namespace platform {
class ScreenImage;
}

class LogicaComunEscenasMenus : public ScriptMenu {
 public:
  platform::ScreenImage* boton_menu_principal = nullptr;
  platform::ScreenImage* boton_atras = nullptr;
  bool mostrar_intersticial = false;

  void OnStart() override;
};
