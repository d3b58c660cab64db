#include "ai/ControlCocheIA.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "ai/ColisionadorIA.h"
#include "ai/ConduccionIA.h"
#include "ai/EfectosCocheIA.h"
#include "ai/ParametrosCocheIA.h"
#include "ai/Waypoint.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "vehicle/Agua.h"
#include "vehicle/SalidaCarrera.h"

using platform::Vector3;

namespace {

constexpr float kDragMinimo = 0.1f;
constexpr float kDragCarreraFinalizada = 1.0f;
constexpr float kFactorDragFrenada = 0.5f;  // × braking intensity, braking on the ground
constexpr float kFrenoBase = 5000.0f;       // N·m per wheel, plus kFrenoPorVelocidad × m/s
constexpr float kFrenoPorVelocidad = 100.0f;
constexpr float kGiroDetras = 2.0f;  // a target behind: twice the lock, and on the gas

// Stuck: below walking pace for this long, far from the player and out of the player's view.
// A car pinned against a wall still creeps at a metre a second or so, so the count runs
// under the whole of that pace and not only at a standstill.
constexpr float kVelocidadEnMarcha = 5.0f;  // m/s
constexpr float kTiempoAtascado = 4.0f;     // s
constexpr float kDistanciaOcultaAlPlayer = 200.0f;  // m

constexpr float kPeriodoMantenimiento = 0.5f;  // s

// The lanes, in the waypoint's frame: x across the road.
constexpr std::array<float, 5> kCarriles = {0, -2, 2, -4, 4};

struct Frenada {
  TipoFrenada tipo;
  float input;
};

constexpr Frenada kFrenadas[] = {
    {TipoFrenada::leve, 1.0f},
    {TipoFrenada::media, 1.5f},
};
constexpr float kFrenadaIntensa = 2.0f;  // intensa, and anything unknown

float Plana(Vector3 a, Vector3 b) { return platform::math::Magnitude(Vector3(a.x - b.x, 0, a.z - b.z)); }

}  // namespace

void ControlCocheIA::OnCreate() {
  objeto_waypoint = platform::Objects::Find(waypoint_string);
  active_waypoint = objeto_waypoint ? objeto_waypoint->GetComponent<Waypoint>() : nullptr;
  script_gestionar_salida = SalidaCarrera::Buscar();
  if (!script_colisionador_ia) script_colisionador_ia = object().GetComponent<ColisionadorIA>();
  if (!script_parametros_coche_ia) script_parametros_coche_ia = object().GetComponent<ParametrosCocheIA>();
  if (!script_efectos_coche_ia) script_efectos_coche_ia = object().GetComponent<EfectosCocheIA>();
}

void ControlCocheIA::OnStart() {
  player = platform::Objects::FindWithTag("Player");
  rigidbody_car = object().GetComponent<platform::RigidBody>();
  if (rigidbody_car) {
    const Vector3 centro = rigidbody_car->CenterOfMass();
    rigidbody_car->SetCenterOfMass({centro.x, altura_centro_de_masa, centro.z});
  }
}

void ControlCocheIA::OnUpdate() {
  if (player) distancia_al_player = platform::math::Magnitude(player->transform().Position() - transform().Position());
  tiempo_ejecucion_bloque_codigo += platform::Time::DeltaTime();
  if (tiempo_ejecucion_bloque_codigo > kPeriodoMantenimiento) {
    tiempo_ejecucion_bloque_codigo = 0;
    MejorarRendimientoJuego();
  }
  CambioDeMarchas();
}

// Without a gate (a scene that is no race) the car drives from the first step.
bool ControlCocheIA::SalidaPermitida() const {
  return !script_gestionar_salida || script_gestionar_salida->GetSalidaPermitida();
}

void ControlCocheIA::OnPhysicsStep() {
  if (!rigidbody_car) return;
  velocidad_rigidbody = platform::math::Magnitude(rigidbody_car->Velocity());
  if (rueda_delantera_derecha) revoluciones_rueda_delantera_derecha = rueda_delantera_derecha->Rpm();
  Girar();
  FijarDrag();
  if (SalidaPermitida() && !carrera_finalizada) {
    NavigateTowardsWaypoint();
    Conducir();
  }
  // A car that lost its route (a waypoint with no successor) stops driving blind.
  const bool impactando = script_colisionador_ia && script_colisionador_ia->GetImpactando();
  if (carrera_finalizada || impactando || !active_waypoint) {
    empuje = 0;
    for (platform::WheelCollider* rueda :
         {rueda_delantera_izquierda, rueda_delantera_derecha, rueda_trasera_izquierda, rueda_trasera_derecha}) {
      if (rueda) rueda->motor_torque = 0;
    }
  }
}

void ControlCocheIA::Girar() {
  ConduccionIA::Girar(rueda_delantera_izquierda, rueda_delantera_derecha, script_parametros_coche_ia, input_giro,
                      CalcularInputGiroMaximo());
}

// A non-positive divisor would give an infinite drag: the car then keeps only the floor.
void ControlCocheIA::FijarDrag() {
  float drag = carrera_finalizada ? kDragCarreraFinalizada : 0.0f;
  if (!carrera_finalizada && divisor_drag > 0) drag = velocidad_rigidbody / divisor_drag;
  rigidbody_car->SetDrag(std::max(drag, kDragMinimo));
}

void ControlCocheIA::Conducir() {
  if (estado_coche == TipoEstadoCoche::frenando) {
    FijarPar(0, velocidad_rigidbody * kFrenoPorVelocidad + kFrenoBase);
    if (script_efectos_coche_ia && script_efectos_coche_ia->GetSobreSuelo()) {
      rigidbody_car->SetDrag(input_frenada * kFactorDragFrenada);
    }
  } else if (estado_coche == TipoEstadoCoche::acelerando) {
    const float relacion = ConduccionIA::Relacion(array_marchas, marcha_actual);
    // A gear with no ratio on the template drives nothing rather than infinitely.
    FijarPar(relacion != 0 ? static_cast<float>(engine_torque) / relacion * input_motor : 0.0f, 0);
  }
}

void ControlCocheIA::FijarPar(float motor, float freno) {
  empuje = motor;
  for (platform::WheelCollider* rueda :
       {rueda_delantera_izquierda, rueda_delantera_derecha, rueda_trasera_izquierda, rueda_trasera_derecha}) {
    if (!rueda) continue;
    rueda->motor_torque = motor;
    rueda->brake_torque = freno;
  }
}

void ControlCocheIA::CambioDeMarchas() {
  velocidad_rigidbody_km_h = velocidad_rigidbody * ConduccionIA::kKmH;
  marcha_actual = ConduccionIA::Marcha(velocidad_rigidbody_km_h);
}

float ControlCocheIA::EstablecerDistanciaReduccionVelocidad() const { return velocidad_rigidbody; }

float ControlCocheIA::CalcularInputFrenada(TipoFrenada tipo) {
  for (const Frenada& f : kFrenadas) {
    if (f.tipo == tipo) return f.input;
  }
  return kFrenadaIntensa;
}

float ControlCocheIA::CalcularInputGiroMaximo() {
  if (desatascando_vehiculo) return 1;
  giro_maximo = ConduccionIA::FactorGiro(velocidad_rigidbody, script_parametros_coche_ia);
  return giro_maximo;
}

Vector3 ControlCocheIA::GetCarrilWaypoint(int c) const {
  if (!active_waypoint || c < 0 || c >= static_cast<int>(kCarriles.size())) return Vector3(0);
  return active_waypoint->transform().TransformPoint(Vector3(kCarriles[static_cast<size_t>(c)], 0, 0));
}

void ControlCocheIA::NavigateTowardsWaypoint() {
  if (!active_waypoint) return;
  const Vector3 carril_objetivo = GetCarrilWaypoint(carril);
  const Vector3 objetivo(carril_objetivo.x, transform().Position().y, carril_objetivo.z);
  posicion_relativa_a_waypoint = transform().InverseTransformPoint(objetivo);
  posicion_wp_relativa_a_player = player ? player->transform().InverseTransformPoint(objetivo) : objetivo;
  const float distancia = Plana(objetivo, transform().Position());

  tiempo_parado = velocidad_rigidbody > kVelocidadEnMarcha ? 0 : tiempo_parado + platform::Time::FixedDeltaTime();
  if (tiempo_parado > kTiempoAtascado && player && distancia_al_player > kDistanciaOcultaAlPlayer &&
      posicion_wp_relativa_a_player.z < 0) {
    Desatascar(carril_objetivo);
  }

  const Vector3& local = posicion_relativa_a_waypoint;
  if (local.z >= 0) {
    const float largo = platform::math::Magnitude(local);
    input_giro = largo > 0 ? local.x / largo : 0.0f;
    distancia_reduccion_velocidad = EstablecerDistanciaReduccionVelocidad();
    const bool frenar = active_waypoint->GetWaypointPuntoFrenada() && distancia < distancia_reduccion_velocidad &&
                        velocidad_rigidbody >= velocidad_minima_frenada;
    estado_coche = frenar ? TipoEstadoCoche::frenando : TipoEstadoCoche::acelerando;
    if (frenar) input_frenada = CalcularInputFrenada(active_waypoint->GetTipoFrenada());
  } else {
    input_giro = kGiroDetras;
    estado_coche = TipoEstadoCoche::acelerando;
  }

  if (distancia >= distancia_minima_punto) return;
  if (active_waypoint->GetWaypointFinal()) {
    carrera_finalizada = true;
  } else {
    active_waypoint = active_waypoint->ActivarSiguienteWaypoint();
  }
}

// Out of the player's sight, a car stuck for a while is put back on its lane, facing the road.
void ControlCocheIA::Desatascar(Vector3 objetivo) {
  transform().SetPositionAndRotation(objetivo, active_waypoint->transform().Rotation());
  tiempo_parado = 0;
}

void ControlCocheIA::OnTriggerEnter(platform::Collider& other) {
  if (!active_waypoint || !other.object().GetComponent<Agua>()) return;
  Desatascar(GetCarrilWaypoint(carril));
  if (rigidbody_car) {
    rigidbody_car->SetVelocity(Vector3(0));
    rigidbody_car->SetAngularVelocity(Vector3(0));
  }
}

void ControlCocheIA::MejorarRendimientoJuego() {
  ConduccionIA::NivelDetalleRuedas(ruedas_alta_calidad, ruedas_baja_calidad, distancia_al_player);
}
