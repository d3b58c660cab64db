// The pre-race screen's captions, written once before its first frame: the class of the
// chosen car, the challenge's number and kind with what it asks of the player (or the
// free-drive caption), and the continue button.
#pragma once

#include "platform/scene/Component.h"

namespace platform {
class ScreenText;
}

class TextoEscenaPreviaPartida : public platform::Component {
 public:
  platform::ScreenText* guitext_clase_actual = nullptr;
  platform::ScreenText* guitext_tipo_desafio = nullptr;
  platform::ScreenText* guitext_boton_continuar = nullptr;
  platform::ScreenText* guitext_descripcion_desafio = nullptr;

  void OnStart() override;
};
