// The pre-race screen's script: shows the stars already earned in the chosen challenge
// and, on the continue button, starts the race scene behind the loading caption. The
// button goes the moment it is let go, so the race is asked for once. A free drive has
// no stars to earn, so its screen shows none.
#pragma once

#include <array>

#include "menus/ScriptMenu.h"
#include "platform/overlay/Texture.h"

namespace platform {
class SceneObject;
class ScreenImage;
}  // namespace platform

class EscenaPrecarga : public ScriptMenu {
 public:
  std::array<platform::ScreenImage*, 3> array_estrellas_conseguidas{};  // first to third
  platform::Texture estrella_normal;                 // an earned star; the others keep theirs
  platform::SceneObject* gui_cargando_escena = nullptr;  // hidden until the race is asked for
  platform::ScreenImage* boton_continuar = nullptr;

  void OnStart() override;
  void EstablecerEstrellasConseguidas();

 protected:
  void AlEmpezarCarga() override;
};
