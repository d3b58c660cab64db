/*
 * Sets the engine clip's pitch every frame from how far the car's speed has climbed between the
 * lower and upper bound of its gear.
 */
#include "ai/SonidoMotorIA.h"

#include <algorithm>

#include "ai/ControlCocheIA.h"
#include "platform/sound/AudioSource.h"
#include "state/ReglajesCoche.h"

float SonidoMotorIA::Pitch(float velocidad_km_h, int marcha) const {
  const auto& limites = ReglajesCoche::array_reglajes_rally;
  const int ultima = static_cast<int>(limites.size());
  // A table of n bounds serves gears 0 to n: gear 0 starts at 0 km/h and gear n ends at
  // velocidad_maxima_km_h.
  const int g = std::clamp(marcha, 0, ultima);
  const float desde = g == 0 ? 0.0f : limites[static_cast<size_t>(g - 1)];
  const float hasta = g == ultima ? velocidad_maxima_km_h : limites[static_cast<size_t>(g)];
  // In a gear from 50 to 100 km/h, 75 gives 0.5, so a pitch of 0.75 by default. An empty span
  // counts as full, avoiding a division by zero.
  const float avance = hasta > desde ? std::clamp((velocidad_km_h - desde) / (hasta - desde), 0.0f, 1.0f) : 1.0f;
  return pitch_minimo + (pitch_maximo - pitch_minimo) * avance;
}

void SonidoMotorIA::OnStart() {
  if (!sonido_motor) return;
  sonido_motor->SetLoop(true);
  sonido_motor->SetPitch(pitch_minimo);
  sonido_motor->Play();
}

void SonidoMotorIA::OnUpdate() {
  if (!sonido_motor || !script_control_coche_ia) return;
  const ControlCocheIA& c = *script_control_coche_ia;
  sonido_motor->SetPitch(Pitch(c.velocidad_rigidbody_km_h, c.marcha_actual));
}
