// The main menu's captions: the two mode tiles' names in the current language.
#pragma once

#include "platform/scene/Component.h"

namespace platform {
class ScreenText;
}

class TextoEscenaMenuPrincipal : public platform::Component {
 public:
  platform::ScreenText* guitext_boton_modo_desafios = nullptr;
  platform::ScreenText* guitext_boton_modo_libre = nullptr;

  void OnStart() override { EstablecerTexto(); }
  void EstablecerTexto();
};
