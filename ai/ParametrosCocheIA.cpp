/*
 * Copies the authored friction and suspension values onto the wheels at creation, and later
 * rewrites just the two stiffness values to take grip away or give it back. Both passes walk the
 * array that OnCreate fills, so a grip change asked for earlier finds only null entries and does
 * nothing.
 */
#include "ai/ParametrosCocheIA.h"

#include "platform/physics/WheelCollider.h"

void ParametrosCocheIA::OnCreate() {
  array_wheel_colliders = {wheel_collider_delantero_derecho, wheel_collider_delantero_izquierdo,
                           wheel_collider_trasero_derecho, wheel_collider_trasero_izquierdo};
  ParametrosInicialesWheelColliders();
}

void ParametrosCocheIA::ParametrosInicialesWheelColliders() {
  const CurvaDeFriccion& c = curva_de_friccion;
  for (platform::WheelCollider* rueda : array_wheel_colliders) {
    if (!rueda) continue;
    rueda->forward_friction = {c.forward_friction_extremum_slip, c.forward_friction_extremum_value,
                               c.forward_friction_asymptote_slip, c.forward_friction_asymptote_value,
                               c.forward_friction_stiffness_factor};
    rueda->sideways_friction = {c.sideways_friction_extremum_slip, c.sideways_friction_extremum_value,
                                c.sideways_friction_asymptote_slip, c.sideways_friction_asymptote_value,
                                c.sideways_friction_stiffness_factor};
    rueda->suspension_distance = altura_suspension;
  }
}

void ParametrosCocheIA::EstablecerParametrosWheelColliders(int efecto) {
  // Zero is already the no-grip case, so kSinAgarre needs no branch; the slips and values of both
  // curves stay as they were.
  float frontal = 0;
  float lateral = 0;
  if (efecto == kAgarreNormal) {
    frontal = curva_de_friccion.forward_friction_stiffness_factor;
    lateral = curva_de_friccion.sideways_friction_stiffness_factor;
  } else if (efecto != kSinAgarre) {
    return;
  }
  for (platform::WheelCollider* rueda : array_wheel_colliders) {
    if (!rueda) continue;
    // The authored curve is left untouched, which is what lets kAgarreNormal restore it later.
    rueda->forward_friction.stiffness = frontal;
    rueda->sideways_friction.stiffness = lateral;
  }
}
