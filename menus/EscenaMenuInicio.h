// The main menu: free mode, challenges, the language screen, the statistics screen and
// quitting. Arriving here undoes what a race left behind (a pause's stopped time and
// silence, the race's muted menu music, a rewarded video's bonus).
#pragma once

#include "menus/ScriptMenu.h"

namespace platform {
class SceneObject;
class ScreenImage;
}  // namespace platform

class EscenaMenuInicio : public ScriptMenu {
 public:
  platform::ScreenImage* boton_modo_libre = nullptr;
  platform::ScreenImage* boton_modo_desafios = nullptr;
  platform::ScreenImage* boton_salir = nullptr;  // pressable only while its object is active
  platform::ScreenImage* boton_logros = nullptr;
  platform::ScreenImage* boton_seleccion_idioma = nullptr;
  platform::SceneObject* gui_loading = nullptr;  // shown once a scene change starts

  void OnCreate() override;
  void OnStart() override;

 protected:
  // Quitting must work while a scene change is under way; the change's own guard keeps the
  // other buttons from starting a second one.
  bool BloqueaAlCargar() const override { return false; }
  void AlEmpezarCarga() override;
};
