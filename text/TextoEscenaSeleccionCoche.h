// The car selection's captions in the current language: the start, paint, upgrade and buy
// captions, and the four figures' names on the status panel's labels and on the upgrade
// panel's buttons. Written before the screen's first frame; EstablecerTexto rewrites them.
#pragma once

#include "platform/scene/Component.h"

namespace platform {
class ScreenText;
}

class TextoEscenaSeleccionCoche : public platform::Component {
 public:
  platform::ScreenText* guitext_boton_continuar = nullptr;
  platform::ScreenText* guitext_boton_modificaciones = nullptr;
  platform::ScreenText* guitext_boton_mejoras = nullptr;
  platform::ScreenText* guitext_boton_comprar = nullptr;
  platform::ScreenText* guitext_velocidad_maxima = nullptr;
  platform::ScreenText* guitext_aceleracion = nullptr;
  platform::ScreenText* guitext_agarre = nullptr;
  platform::ScreenText* guitext_nitro = nullptr;
  platform::ScreenText* guitext_boton_velocidad_maxima = nullptr;
  platform::ScreenText* guitext_boton_aceleracion = nullptr;
  platform::ScreenText* guitext_boton_agarre = nullptr;
  platform::ScreenText* guitext_boton_nitro = nullptr;

  void OnStart() override { EstablecerTexto(); }
  void EstablecerTexto();
};
