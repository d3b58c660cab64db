#include "ai/ControlCocheIAPolicia.h"

#include <algorithm>

#include "ai/ConduccionIA.h"
#include "ai/ParametrosCocheIA.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/sound/AudioSource.h"
#include "vehicle/ControlCochePlayer.h"
#include "vehicle/SalidaCarrera.h"

using platform::Vector3;

namespace {

constexpr float kDragMinimo = 0.1f;
constexpr float kGiroDetras = 2.0f;  // a target behind: twice the lock, and on the gas
constexpr float kGiroCerrado = 2.0f;  // beside the player: twice the lock whatever the speed
constexpr float kMedioGas = 0.5f;
constexpr float kPeriodoMantenimiento = 0.5f;  // s

// Stuck: nearly still for this long, far from the player.
constexpr float kVelocidadParado = 0.3f;    // m/s
constexpr float kVelocidadEnMarcha = 5.0f;  // m/s
constexpr float kTiempoAtascado = 4.0f;     // s
constexpr float kDistanciaLejosDelPlayer = 200.0f;  // m
// Stuck nearer than that, the car has the player pinned (against a wall, say) or is pinned
// itself: it lifts off this long, so that neither pushes the other for ever.
constexpr float kTiempoSoltar = 3.0f;  // s

float Plana(Vector3 a, Vector3 b) { return platform::math::Magnitude(Vector3(a.x - b.x, 0, a.z - b.z)); }

}  // namespace

void ControlCocheIAPolicia::OnCreate() {
  script_gestionar_salida = SalidaCarrera::Buscar();
  if (!script_parametros_coche_ia) script_parametros_coche_ia = object().GetComponent<ParametrosCocheIA>();
}

void ControlCocheIAPolicia::OnStart() { StartSequence(Arrancar()); }

platform::Sequence ControlCocheIAPolicia::Arrancar() {
  ultima_posicion_vista_player = transform().Position();
  player = platform::Objects::FindWithTag("Player");
  script_control_coche_player = player ? player->GetComponent<ControlCochePlayer>() : nullptr;
  rigidbody_car = object().GetComponent<platform::RigidBody>();
  if (rigidbody_car) {
    const Vector3 centro = rigidbody_car->CenterOfMass();
    rigidbody_car->SetCenterOfMass({centro.x, altura_centro_de_masa, centro.z});
  }
  ActivarSirena(false);
  co_await platform::WaitSeconds(kRetrasoSirena);
  ActivarSirena(true);
}

void ControlCocheIAPolicia::ActivarSirena(bool activar) {
  if (sonido_sirena) sonido_sirena->SetMute(!activar);
}

void ControlCocheIAPolicia::OnUpdate() {
  tiempo_ejecucion_bloque_codigo += platform::Time::DeltaTime();
  if (tiempo_ejecucion_bloque_codigo > kPeriodoMantenimiento) {
    tiempo_ejecucion_bloque_codigo = 0;
    MejorarRendimientoJuego();
  }
  CambioDeMarchas();
  // A non-positive divisor would give an infinite drag: the car then keeps only the floor.
  if (rigidbody_car) rigidbody_car->SetDrag(std::max(divisor_drag > 0 ? velocidad_rigidbody / divisor_drag : 0.0f, kDragMinimo));
}

void ControlCocheIAPolicia::MejorarRendimientoJuego() {
  if (player) distancia_al_player = platform::math::Magnitude(player->transform().Position() - transform().Position());
  ConduccionIA::NivelDetalleRuedas(ruedas_alta_calidad, ruedas_baja_calidad, distancia_al_player);
}

void ControlCocheIAPolicia::CambioDeMarchas() {
  velocidad_rigidbody_km_h = velocidad_rigidbody * ConduccionIA::kKmH;
  marcha_actual = ConduccionIA::Marcha(velocidad_rigidbody_km_h);
}

// Without a gate (a scene that is no race) the car drives from the first step.
bool ControlCocheIAPolicia::SalidaPermitida() const {
  return !script_gestionar_salida || script_gestionar_salida->GetSalidaPermitida();
}

void ControlCocheIAPolicia::OnPhysicsStep() {
  if (!rigidbody_car) return;
  velocidad_rigidbody = platform::math::Magnitude(rigidbody_car->Velocity());
  if (rueda_delantera_derecha) revoluciones_rueda_delantera_derecha = rueda_delantera_derecha->Rpm();
  ConduccionIA::Girar(rueda_delantera_izquierda, rueda_delantera_derecha, script_parametros_coche_ia, input_giro,
                      CalcularInputGiroMaximo());
  if (SalidaPermitida() && player) NavegacionCochePolicia();
  // A gear with no ratio on the template drives nothing rather than infinitely.
  const float relacion = ConduccionIA::Relacion(array_marchas, marcha_actual);
  FijarPar(relacion != 0 ? static_cast<float>(engine_torque) / relacion * input_motor : 0.0f);
}

void ControlCocheIAPolicia::FijarPar(float motor) {
  empuje = motor;
  for (platform::WheelCollider* rueda :
       {rueda_delantera_izquierda, rueda_delantera_derecha, rueda_trasera_izquierda, rueda_trasera_derecha}) {
    if (rueda) rueda->motor_torque = motor;
  }
}

float ControlCocheIAPolicia::CalcularInputGiroMaximo() {
  giro_maximo = distancia_al_player < kDistanciaGiroCerrado
                    ? kGiroCerrado
                    : ConduccionIA::FactorGiro(velocidad_rigidbody, script_parametros_coche_ia);
  return giro_maximo;
}

// The two cars' own bodies do not hide one from the other: only what stands between them.
bool ControlCocheIAPolicia::CanSeeTarget(const platform::Transform& target) const {
  const Vector3 arriba(0, kAlturaVista, 0);
  const Vector3 desde = transform().Position() + arriba, hasta = target.Position() + arriba;
  const Vector3 tramo = hasta - desde;
  const float largo = platform::math::Magnitude(tramo);
  if (largo <= 0) return true;
  const auto* propio = object().GetComponent<platform::RigidBody>();
  const auto* suyo = target.object().GetComponent<platform::RigidBody>();
  for (const platform::RaycastHit& hit : platform::Physics::RaycastAll(desde, tramo, largo, kMascaraVision)) {
    if (hit.rigidbody && (hit.rigidbody == propio || hit.rigidbody == suyo)) continue;
    return false;
  }
  return true;
}

float ControlCocheIAPolicia::VelocidadPlayer() const {
  return script_control_coche_player ? script_control_coche_player->GetVelocidadRigidbody() : 0.0f;
}

void ControlCocheIAPolicia::NavegacionCochePolicia() {
  const bool visto = CanSeeTarget(player->transform());
  if (visto) ultima_posicion_vista_player = player->transform().Position();
  posicion_objetivo = ultima_posicion_vista_player;
  const Vector3 objetivo(posicion_objetivo.x, transform().Position().y, posicion_objetivo.z);
  posicion_relativa_a_objetivo = transform().InverseTransformPoint(objetivo);

  if (velocidad_rigidbody < kVelocidadParado) tiempo_parado += platform::Time::FixedDeltaTime();
  if (velocidad_rigidbody > kVelocidadEnMarcha) {
    tiempo_parado = 0;
  } else if (tiempo_parado > kTiempoAtascado) {
    if (distancia_al_player > kDistanciaLejosDelPlayer) {
      StartSequence(TeletransportarCercaPlayer());
    } else {
      tiempo_soltando = kTiempoSoltar;
    }
    tiempo_parado = 0;
  }

  const Vector3& local = posicion_relativa_a_objetivo;
  if (local.z >= 0) {
    const float largo = platform::math::Magnitude(local);
    input_giro = largo > 0 ? local.x / largo : 0.0f;
    input_motor = distancia_al_player < kDistanciaMedioGas ? kMedioGas : 1.0f;
  } else {
    input_motor = 1;
    input_giro = kGiroDetras;
  }

  if (tiempo_soltando > 0) {
    tiempo_soltando -= platform::Time::FixedDeltaTime();
    input_motor = 0;
  }

  // Lost him: wait on the spot, throttle off, until the reappearance has been decided.
  if (Plana(transform().Position(), ultima_posicion_vista_player) < kDistanciaUltimaVista && !visto) {
    input_motor = 0;
    if (!teletransportando) StartSequence(TeletransportarCercaPlayer());
  }
}

// Two seconds after it lost him, the car is put where the player then was, if he has driven
// on past it since: behind him and out of his view. A player standing still or turning back
// is left alone.
platform::Sequence ControlCocheIAPolicia::TeletransportarCercaPlayer() {
  teletransportando = true;
  pos_teletransporte = player->transform().Position();
  co_await platform::WaitSeconds(kEsperaReaparicion);
  if (VelocidadPlayer() > kVelocidadMinimaPlayer && player->transform().InverseTransformPoint(pos_teletransporte).z < 0) {
    transform().SetPosition(pos_teletransporte);
  }
  teletransportando = false;
}
