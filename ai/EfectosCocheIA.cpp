/*
 * Turns wheel contact and crash state into a car's visible effects and tyre grip. Each frame it
 * first refreshes the four ground records, which set the shadow, and then reads the rear ones for
 * drift smoke, so that order must hold. Grip is handled last and separately, and is sent to the
 * parameters component only when the crash state changes.
 */
#include "ai/EfectosCocheIA.h"

#include <cmath>

#include "ai/ColisionadorIA.h"
#include "ai/ParametrosCocheIA.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr int kEstadoAgarreNormal = 0;
constexpr int kEstadoAgarreImpacto = 1;

// A wheel in the air leaves an empty record, so no stale slip is ever read.
bool Contacto(const platform::WheelCollider* rueda, platform::WheelHit& hit) {
  hit = platform::WheelHit{};
  return rueda && rueda->GetGroundHit(hit);
}

// Tolerates an effect the template leaves unset, and touches the object only when its state really
// changes.
void Activar(platform::SceneObject* objeto, bool activo) {
  if (objeto && objeto->ActiveSelf() != activo) objeto->SetActive(activo);
}

}  // namespace

void EfectosCocheIA::OnStart() {
  player = platform::Objects::FindWithTag("Player");
  rigidbody_car = object().GetComponent<platform::RigidBody>();
  if (!script_parametros_coche_ia) script_parametros_coche_ia = object().GetComponent<ParametrosCocheIA>();
  if (!script_colisionador_ia) script_colisionador_ia = object().GetComponent<ColisionadorIA>();
  if (const ParametrosCocheIA* p = script_parametros_coche_ia) {
    rueda_delantera_izquierda = p->GetWheelColliderDelanteroIzquierdo();
    rueda_delantera_derecha = p->GetWheelColliderDelanteroDerecho();
    rueda_trasera_izquierda = p->GetWheelColliderTraseroIzquierdo();
    rueda_trasera_derecha = p->GetWheelColliderTraseroDerecho();
  }
  // Run once here, after the references are set, so shadow and smoke match the wheels from the
  // start.
  OnUpdate();
}

void EfectosCocheIA::OnUpdate() {
  ComprobarContactoSuperficie();
  EfectosParticulasDerrape();
  AgarreImpacto();
}

void EfectosCocheIA::ComprobarContactoSuperficie() {
  // All four calls finish before the results are combined; chained directly with &&, the first
  // airborne wheel would leave the later records stale.
  const bool dd = Contacto(rueda_delantera_derecha, ground_hit_rueda_delantera_derecha);
  const bool di = Contacto(rueda_delantera_izquierda, ground_hit_rueda_delantera_izquierda);
  const bool td = Contacto(rueda_trasera_derecha, ground_hit_rueda_trasera_derecha);
  const bool ti = Contacto(rueda_trasera_izquierda, ground_hit_rueda_trasera_izquierda);
  sobre_suelo = dd && di && td && ti;
  Activar(shadow, sobre_suelo);
}

void EfectosCocheIA::EfectosParticulasDerrape() {
  const float minimo = script_parametros_coche_ia ? script_parametros_coche_ia->GetSidewaysSlipMinimoDerrape() : 0.0f;
  // Slip is signed, so its size is compared: with a minimum of 0.3, a slip of -0.4 on either rear
  // wheel makes smoke, but only with all four wheels down.
  derrapando = sobre_suelo && (std::fabs(ground_hit_rueda_trasera_derecha.sideways_slip) >= minimo ||
                               std::fabs(ground_hit_rueda_trasera_izquierda.sideways_slip) >= minimo);
  Activar(particulas_derrape, derrapando);
}

// The grip follows the stun, written once as it begins and once as it ends.
void EfectosCocheIA::AgarreImpacto() {
  const bool impacto = script_colisionador_ia && script_colisionador_ia->GetImpactando();
  const int estado = impacto ? kEstadoAgarreImpacto : kEstadoAgarreNormal;
  // The stored state starts as normal, so nothing is sent until the first crash, and the wheels
  // keep their initial grip until then.
  if (estado == estado_parametros_wheel_colider_actual) return;
  estado_parametros_wheel_colider_actual = estado;
  if (!script_parametros_coche_ia) return;
  script_parametros_coche_ia->EstablecerParametrosWheelColliders(impacto ? ParametrosCocheIA::kSinAgarre
                                                                         : ParametrosCocheIA::kAgarreNormal);
}
