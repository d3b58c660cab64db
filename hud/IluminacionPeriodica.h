// The pulse that IluminacionPeriodicaGUIText and IluminacionPeriodicaGUITexture give their
// element: its alpha swings as a sine of game time around the alpha it had before the
// first frame; the colour is otherwise left alone. The two differ only in which element
// of their object they drive.
#pragma once

#include "platform/scene/Component.h"

namespace platform {
class OverlayElement;
}  // namespace platform

class IluminacionPeriodica : public platform::Component {
 public:
  float velocidad = 0;           // radians per second
  float rango = 0;               // alpha swing either side
  float intensidad_inicial = 0;  // the element's alpha before the first frame

  void OnStart() override;
  void OnUpdate() override;

 protected:
  // The element of this object that pulses.
  virtual platform::OverlayElement* Elemento() const = 0;

 private:
  platform::OverlayElement* elemento_ = nullptr;
};
