// The free-mode scenario selection ("ESCENA_SELECCION_ESCENARIO_LIBRE"): a button per
// scenario stores the scenario chosen and goes on to the car selection; the main-menu and
// back buttons lead to the main menu. Its buttons take touches while a scene change is under
// way, so a second scenario tapped before the first has loaded is the one driven.
#pragma once

#include <vector>

#include "menus/ScriptMenu.h"

namespace platform {
class ScreenImage;
}

class LogicaEscenaEscenariosLibres : public ScriptMenu {
 public:
  std::vector<platform::ScreenImage*> array_botones_escenarios;  // button i is free-mode scenario i
  platform::ScreenImage* boton_menu_principal = nullptr;
  platform::ScreenImage* boton_atras = nullptr;

  void OnStart() override;

 protected:
  bool BloqueaAlCargar() const override { return false; }
};
