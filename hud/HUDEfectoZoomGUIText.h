// Zoom-in of a counter text: on each start it jumps to three times its resting font size
// and shrinks back into place, then plays the cash-register sound of the scene's
// "SonidoCajero" object. The menus' credit and token counters start it when they change.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class AudioSource;
class ScreenText;
}  // namespace platform

class HUDEfectoZoomGUIText : public platform::Component {
 public:
  platform::ScreenText* guitext = nullptr;  // set in the scene; else the text on this object
  float size_fuente_definitiva = 0;         // resting font size, taken before the first frame
  float smooth = 0;                         // font points per second
  platform::Handle<platform::AudioSource> sonido_cajero;  // of "SonidoCajero", found at creation
  bool iniciar_progresion = false;
  float aux = 0;  // size reached while shrinking

  void IniciarParametrosProgresion();

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void TomarSizeDefinitivo();

  bool size_tomado_ = false;
};
