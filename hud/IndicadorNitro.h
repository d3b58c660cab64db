// The nitro gauge's frame and label around the bar that the car's Nitro fills: the label
// lights while there is charge to fire, and the whole gauge flashes red for a moment when
// the nitro control is touched with an empty tank, so the player sees why nothing happened.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class ScreenImage;
class ScreenText;
}  // namespace platform

class Nitro;

class IndicadorNitro : public platform::Component {
 public:
  // Elements and colours set in the scene.
  platform::ScreenImage* fondo = nullptr;    // the tank, behind the bar
  platform::ScreenText* etiqueta = nullptr;  // "NITRO"
  platform::Color color_fondo;
  platform::Color color_etiqueta_cargada;
  platform::Color color_etiqueta_vacia;
  platform::Color color_aviso;           // the tank while it flashes, under a white label
  platform::Handle<Nitro> script_nitro;  // of the "Player" car, before the first frame

  // Whether the warning lights the gauge `segundos` after an empty touch.
  static bool AvisoEncendido(double segundos);

  void OnStart() override;
  // After the frame's hooks: the controller reads the touches in its own frame hook, and
  // the gauge answers in that same frame.
  void OnLateUpdate() override;
};
