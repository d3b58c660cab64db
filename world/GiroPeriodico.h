// A swinging prop: turns to and fro about the vertical axis, sin(game time x speed) x the
// largest angle, in degrees.
#pragma once

#include "platform/scene/Component.h"

class GiroPeriodico : public platform::Component {
 public:
  float velocidad_rotacion = 1;  // radians of the swing's phase per second
  float angulo_maximo = 30;      // degrees

  void OnUpdate() override;
};
