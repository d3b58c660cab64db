// A racing AI car's engine note: a looping engine clip whose pitch climbs through each gear
// with the car's speed and drops back at every change up, as the driver's gear table says.
#pragma once

#include "platform/scene/Component.h"

namespace platform {
class AudioSource;
}

class ControlCocheIA;

class SonidoMotorIA : public platform::Component {
 public:
  platform::AudioSource* sonido_motor = nullptr;      // set on the car template
  ControlCocheIA* script_control_coche_ia = nullptr;  // set on the car template
  float pitch_minimo = 0.3f;  // at the bottom of a gear
  float pitch_maximo = 1.2f;  // at its top
  float velocidad_maxima_km_h = 260;  // where the top gear runs out

  // Pitch for a speed in a gear, from the shared gear bounds.
  float Pitch(float velocidad_km_h, int marcha) const;

  void OnStart() override;
  void OnUpdate() override;
};
