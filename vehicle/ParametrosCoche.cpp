/*
 * Reads a player car's two handling settings from the preferences and writes its tyre curves,
 * suspension travel and centre of mass into the physics objects. OnCreate gathers the four wheel
 * pointers into one array, and both wheel routines loop over it, so they change nothing until it
 * is filled. The initial set-up writes whole friction curves; later grip changes replace only the
 * stiffness, computed afresh from curva_de_friccion, so repeated calls do not build up.
 */
#include "vehicle/ParametrosCoche.h"

#include <algorithm>

#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/scene/SceneObject.h"
#include "platform/store/Preferences.h"
#include "state/ClavesPreferencias.h"
#include "state/ReglajesCoche.h"

namespace {

constexpr int kSinAgarre = 1;
constexpr int kAgarreNormal = 0;

void EscribirCurva(platform::WheelFrictionCurve& curva, float extremum_slip, float extremum_value,
                   float asymptote_slip, float asymptote_value, float stiffness) {
  curva.extremum_slip = extremum_slip;
  curva.extremum_value = extremum_value;
  curva.asymptote_slip = asymptote_slip;
  curva.asymptote_value = asymptote_value;
  curva.stiffness = stiffness;
}

// A template with a short table must not read past it: the last gear it has stands in.
float Elemento(const std::vector<float>& tabla, int m) {
  // Has to come before the clamp: with no entries the upper bound would be -1, below the lower
  // one, which std::clamp does not allow.
  if (tabla.empty()) return 0;
  // With seven entries, gear 9 reads entry 6 and gear -1 reads entry 0.
  return tabla[static_cast<size_t>(std::clamp(m, 0, static_cast<int>(tabla.size()) - 1))];
}

}  // namespace

float ParametrosCoche::GetGearRatio(int m) const { return Elemento(array_gear_ratio, m); }

float ParametrosCoche::GetVelocidadMaximaMarcha(int m) const { return Elemento(array_velocidad_maxima_marchas, m); }

// Keeps and stores the value as given; the menu's range is applied only when OnCreate reads it
// back.
void ParametrosCoche::SetInputFrenos(float i) {
  input_frenos = i;
  platform::Preferences::Get().SetFloat(ClavesPreferencias::ajustes_input_frenos, i);
}

void ParametrosCoche::SetSensibilidadControles(float s) {
  sensibilidad_controles = s;
  platform::Preferences::Get().SetFloat(ClavesPreferencias::sensibilidad_controles, s);
}

void ParametrosCoche::OnCreate() {
  // Every player car shares the same gear bounds, whatever its template carries.
  array_velocidad_maxima_marchas.assign(ReglajesCoche::array_reglajes_rally.begin(),
                                        ReglajesCoche::array_reglajes_rally.end());
  const auto& store = platform::Preferences::Get();
  // Only what the settings menu offers can be stored by the game; anything else came from elsewhere.
  const auto& valores = ClavesPreferencias::valores_ajuste_input;
  // The first and last menu values serve as the limits, which relies on the list running from
  // smallest to largest.
  sensibilidad_controles = store.GetFloatWithin(ClavesPreferencias::sensibilidad_controles,
                                                ClavesPreferencias::sensibilidad_controles_defecto, valores.front(),
                                                valores.back());
  input_frenos = store.GetFloatWithin(ClavesPreferencias::ajustes_input_frenos,
                                      ClavesPreferencias::ajustes_input_frenos_defecto, valores.front(), valores.back());
  if (auto* rb = object().GetComponent<platform::RigidBody>()) {
    // Only the height comes from the template: x stays as the body had it, and z is forced to 0.
    rb->SetCenterOfMass({rb->CenterOfMass().x, centro_de_masa, 0});
  }
  // Must be filled before the call below, which skips null entries and would otherwise leave all
  // four wheels unset without a sign.
  array_wheel_colliders = {wheel_collider_delantero_derecho, wheel_collider_delantero_izquierdo,
                           wheel_collider_trasero_derecho, wheel_collider_trasero_izquierdo};
  ParametrosInicialesWheelColliders();
}

void ParametrosCoche::ParametrosInicialesWheelColliders() {
  const CurvaDeFriccion& c = curva_de_friccion;
  for (platform::WheelCollider* rueda : array_wheel_colliders) {
    if (!rueda) continue;
    EscribirCurva(rueda->forward_friction, c.forward_friction_extremum_slip, c.forward_friction_extremum_value,
                  c.forward_friction_asymptote_slip, c.forward_friction_asymptote_value,
                  c.forward_friction_stiffness_factor);
    EscribirCurva(rueda->sideways_friction, c.sideways_friction_extremum_slip, c.sideways_friction_extremum_value,
                  c.sideways_friction_asymptote_slip, c.sideways_friction_asymptote_value,
                  c.sideways_friction_stiffness_factor);
  }
  for (platform::WheelCollider* rueda : array_wheel_colliders) {
    if (rueda) rueda->suspension_distance = altura_suspension;
  }
}

void ParametrosCoche::EstablecerParametrosWheelColliders(int efecto, TipoSuperficie superficie) {
  // These zeros are the no-grip result: kSinAgarre passes both branches and writes them to the
  // wheels.
  float frontal = 0;
  float lateral = 0;
  if (efecto == kAgarreNormal) {
    frontal = curva_de_friccion.forward_friction_stiffness_factor;
    lateral = curva_de_friccion.sideways_friction_stiffness_factor;
    // Every surface other than asphalt and tierra counts as slippery. A stiffness of 2 with a
    // factor of 0.5 gives 1 there.
    if (superficie != TipoSuperficie::asfalto && superficie != TipoSuperficie::tierra) {
      frontal *= factor_stiffness_friccion_frontal_superficies_deslizantes;
      lateral *= factor_stiffness_friccion_lateral_superficies_deslizantes;
    }
  } else if (efecto != kSinAgarre) {
    // Leaving here keeps an unknown effect from writing the zeros above, which would take away the
    // car's grip.
    return;
  }
  for (platform::WheelCollider* rueda : array_wheel_colliders) {
    if (!rueda) continue;
    rueda->forward_friction.stiffness = frontal;
    rueda->sideways_friction.stiffness = lateral;
  }
}
