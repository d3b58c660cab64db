// A text that grows from nothing to its resting font size, each time it is shown.
#pragma once

#include "platform/scene/Component.h"

namespace platform {
class ScreenText;
}  // namespace platform

class EfectoTextoProgresivo : public platform::Component {
 public:
  platform::ScreenText* gui_text = nullptr;  // the text on this object
  float size_fuente_definitiva = 0;          // resting font size, taken at creation
  float smooth = 0;                          // font points per second
  bool iniciar_progresion = false;
  float aux = 0;  // size reached while growing

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Reiniciar();
};
