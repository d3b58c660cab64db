// The pictures of the on-screen driving controls, drawn in code: the two pedals, the
// nitro, the steering arrows, the steering wheel and its two halves. Registered under
// "HUD/Controles/..." the first time they are asked for.
#pragma once

#include "platform/overlay/Texture.h"

struct PinturasHUD {
  platform::Texture acelerador;
  platform::Texture freno;
  platform::Texture nitro;
  platform::Texture izquierda;
  platform::Texture derecha;
  platform::Texture mitad_izquierda_volante;
  platform::Texture mitad_derecha_volante;
  platform::Texture volante;

  static const PinturasHUD& Get();
};
