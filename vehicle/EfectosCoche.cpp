/*
 * Turns the contact records of the four wheels into state flags each frame, and from those flags
 * switches effect objects and mutes or unmutes the gravel and skid sounds.
 * ComprobarContactoSuperficie refills the records, and the surface and drift steps after it read
 * them, so it has to run before both. Flip counting stands apart: the physics step stores the spin
 * rate, and it is added up only when NumeroPiruetas is called. Missing objects and scripts are
 * tolerated through null checks.
 */
#include "vehicle/EfectosCoche.h"

#include <cmath>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "vehicle/Colisionador.h"
#include "vehicle/ControlCochePlayer.h"
#include "vehicle/ControlSonidosPlayer.h"
#include "vehicle/ParametrosCoche.h"

namespace {

constexpr float kVelocidadMinimaEstelaTierra = 15.0f;    // m/s
constexpr float kVelocidadMinimaDerrapePuntuable = 30.0f;  // m/s
// From higher than this the ray finds no ground, so the height reads 0 and the car does not count
// as jumping.
constexpr float kDistanciaMaximaSuelo = 1000.0f;          // m
// Spin to "flip degrees": the count runs a little ahead of the true angle (70 instead of
// 57.3 per radian), which is how generous the game has always been with flips.
constexpr float kFactorAnguloPiruetas = 70.0f;
constexpr int kGradosPorPirueta = 360;
constexpr float kDuracionFuegoEscape = 0.2f;  // s

constexpr int kAgarreNormal = 0;
constexpr int kAgarreImpacto = 1;

// A wheel in the air leaves an empty record, so no stale collider is ever read.
bool Contacto(const platform::WheelCollider* rueda, platform::WheelHit& hit) {
  hit = platform::WheelHit{};
  return rueda && rueda->GetGroundHit(hit);
}

bool Etiqueta(const platform::WheelHit& hit, const char* tag) {
  return hit.collider && hit.collider->object().CompareTag(tag);
}

// Acts only on a real change of state, so the per-frame steps can call it freely; a null object is
// ignored.
void Activar(platform::SceneObject* objeto, bool activo) {
  if (objeto && objeto->ActiveSelf() != activo) objeto->SetActive(activo);
}

// Gives null for a missing parent as well as a missing child, so a car without an effects bundle
// passes through OnCreate unharmed.
platform::SceneObject* Hijo(platform::SceneObject* padre, const char* nombre) {
  if (!padre) return nullptr;
  platform::Transform* hijo = padre->transform().Find(nombre);
  return hijo ? &hijo->object() : nullptr;
}

}  // namespace

void EfectosCoche::OnCreate() {
  script_parametros_coche = object().GetComponent<ParametrosCoche>();
  script_control_coche_player = object().GetComponent<ControlCochePlayer>();
  rigidbody_car = object().GetComponent<platform::RigidBody>();
  if (!prefab_efectos.empty()) {
    efectos = platform::Objects::Instantiate(prefab_efectos, transform().Position(), transform().Rotation());
  }
  // Parenting makes the effects travel with the car; it also covers a bundle already assigned when
  // the prefab path is empty.
  if (efectos) efectos->transform().SetParent(&transform());
  objeto_particulas_derrape = Hijo(efectos, "ParticulasDerrapeAsfalto");
  objeto_estela_ruedas_tierra = Hijo(efectos, "EstelaRuedasTierra");
  chispas_impacto = Hijo(efectos, "ChispasImpacto");
  Activar(objeto_particulas_derrape, false);
  Activar(objeto_estela_ruedas_tierra, false);
}

void EfectosCoche::OnStart() {
  if (!script_parametros_coche) return;
  // A wheel left null here is treated by Contacto as one in the air.
  rueda_delantera_izquierda = script_parametros_coche->GetWheelColliderDelanteroIzquierdo();
  rueda_delantera_derecha = script_parametros_coche->GetWheelColliderDelanteroDerecho();
  rueda_trasera_izquierda = script_parametros_coche->GetWheelColliderTraseroIzquierdo();
  rueda_trasera_derecha = script_parametros_coche->GetWheelColliderTraseroDerecho();
}

void EfectosCoche::OnPhysicsStep() {
  // The magnitude drops axis and direction, so rolls, flips and flat spins all count, and turning
  // back adds instead of cancelling.
  velocidad_angular_coche = rigidbody_car ? platform::math::Magnitude(rigidbody_car->AngularVelocity()) : 0.0f;
}

void EfectosCoche::OnUpdate() {
  EstelaRuedasTierra();
  ComprobarContactoSuperficie();
  EfectosSuperficies();
  EfectosParticulasDerrape();
}

float EfectosCoche::VelocidadCoche() const {
  return script_control_coche_player ? script_control_coche_player->GetVelocidadRigidbody() : 0.0f;
}

void EfectosCoche::EstelaRuedasTierra() {
  // Runs before this frame's contact check, so the ground flag and surface are those of the
  // previous frame.
  const bool estela =
      sobre_suelo && VelocidadCoche() > kVelocidadMinimaEstelaTierra && superficie == TipoSuperficie::tierra;
  Activar(objeto_estela_ruedas_tierra, estela);
  if (script_control_sonidos_player) script_control_sonidos_player->SetMuteSonidoGravilla(!estela);
}

void EfectosCoche::ComprobarContactoSuperficie() {
  const bool dd = Contacto(rueda_delantera_derecha, ground_hit_rueda_delantera_derecha);
  const bool di = Contacto(rueda_delantera_izquierda, ground_hit_rueda_delantera_izquierda);
  const bool td = Contacto(rueda_trasera_derecha, ground_hit_rueda_trasera_derecha);
  const bool ti = Contacto(rueda_trasera_izquierda, ground_hit_rueda_trasera_izquierda);
  if (dd || di || td || ti) {
    // One wheel down is enough to end a jump, but grounded needs four; with one to three wheels
    // down the car is neither grounded nor jumping.
    sobre_suelo = dd && di && td && ti;
    saltando = false;
  } else {
    sobre_suelo = false;
    // With the default minimum of 3, a height of 2.5 m is airborne but not a jump. A height of 0,
    // meaning no ground was found, gives no jump either.
    saltando = GetAlturaDesdeSuelo() >= altura_minima_saltando;
  }
}

void EfectosCoche::EfectosSuperficies() {
  // With a front wheel in the air, both the last surface and the last grip mode are kept until the
  // two front wheels touch again.
  if (!ground_hit_rueda_delantera_derecha.collider || !ground_hit_rueda_delantera_izquierda.collider) return;
  if (Etiqueta(ground_hit_rueda_delantera_derecha, "Tierra") && Etiqueta(ground_hit_rueda_delantera_izquierda, "Tierra")) {
    superficie = TipoSuperficie::tierra;
  } else if (Etiqueta(ground_hit_rueda_delantera_derecha, "Asfalto") &&
             Etiqueta(ground_hit_rueda_delantera_izquierda, "Asfalto")) {
    // Front wheels on different surfaces, or on an untagged one, match neither case and leave the
    // previous surface in place.
    superficie = TipoSuperficie::asfalto;
  }
  const bool impacto = script_colisionador && script_colisionador->GetImpactando();
  const int agarre = impacto ? kAgarreImpacto : kAgarreNormal;
  // The wheel parameters are sent only when the grip mode flips, not every frame.
  if (agarre == estado_parametros_wheel_colider_actual) return;
  estado_parametros_wheel_colider_actual = agarre;
  if (script_parametros_coche) script_parametros_coche->EstablecerParametrosWheelColliders(agarre, superficie);
}

void EfectosCoche::EfectosParticulasDerrape() {
  const float slip_minimo = script_parametros_coche ? script_parametros_coche->GetSidewaysSlipMinimoDerrape() : 0.0f;
  const float slip_td = ground_hit_rueda_trasera_derecha.sideways_slip;
  const float slip_ti = ground_hit_rueda_trasera_izquierda.sideways_slip;
  // Slip is signed by side, so its absolute value is compared; either rear wheel reaching the
  // minimum is enough.
  derrapando = sobre_suelo && (std::fabs(slip_td) >= slip_minimo || std::fabs(slip_ti) >= slip_minimo);
  // The side comes from the right rear wheel alone and keeps its last value once the drift ends.
  if (derrapando) derrapando_derecha = slip_td > 0;
  Activar(objeto_particulas_derrape, derrapando);
  if (script_control_sonidos_player) script_control_sonidos_player->SetMuteSonidoDerrape(!derrapando);
  derrapando_velocidad_minima_puntuable = derrapando && VelocidadCoche() > kVelocidadMinimaDerrapePuntuable;
}

float EfectosCoche::GetAlturaDesdeSuelo() const {
  const platform::Vector3 origen = transform().Position();
  const std::vector<platform::RaycastHit> hits =
      platform::Physics::RaycastAll(origen, platform::Vector3(0, -1, 0), kDistanciaMaximaSuelo);
  for (const platform::RaycastHit& hit : hits) {
    // The car's own body is not the ground under it.
    if (rigidbody_car && hit.rigidbody == rigidbody_car) continue;
    return origen.y - hit.point.y;
  }
  return 0.0f;
}

int EfectosCoche::NumeroPiruetas() {
  suma_angulo_piruetas += velocidad_angular_coche * platform::Time::DeltaTime() * kFactorAnguloPiruetas;
  // At 70 per radian a turn is counted after 360/70 = 5.14 rad, about 295 true degrees. A sum of
  // 719.9 floors to 719, and integer division gives 1.
  numero_piruetas = static_cast<int>(std::floor(suma_angulo_piruetas)) / kGradosPorPirueta;
  return numero_piruetas;
}

void EfectosCoche::ResetearDatosPiruetas() {
  // Without this reset the next count would start from the angle already gathered.
  suma_angulo_piruetas = 0;
  numero_piruetas = 0;
}

void EfectosCoche::FuegoEscape() {
  Activar(fuego_escape, true);
  // The call returns without waiting; the sequence puts the flame out after the delay.
  StartSequence(DesactivarFuegoEscape(kDuracionFuegoEscape));
}

platform::Sequence EfectosCoche::DesactivarFuegoEscape(float t) {
  co_await platform::WaitSeconds(t);
  Activar(fuego_escape, false);
}

void EfectosCoche::LucesTraseras(bool activar_luz_marcha_atras, bool activar_luz_frenos) {
  Activar(luces_marcha_atras, activar_luz_marcha_atras);
  // The reverse light takes priority: when both are requested, the brake lights stay off.
  Activar(luces_frenos, !activar_luz_marcha_atras && activar_luz_frenos);
}
