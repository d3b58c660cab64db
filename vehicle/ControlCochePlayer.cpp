#include "vehicle/ControlCochePlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "state/VariablesGlobales.h"
#include "vehicle/CamaraPersecucion.h"
#include "vehicle/EfectosCoche.h"
#include "vehicle/FinCarrera.h"
#include "vehicle/Nitro.h"
#include "vehicle/ParametrosCoche.h"
#include "vehicle/SalidaCarrera.h"

using platform::ScreenImage;
using platform::Vector2;

namespace {

// Compared with VariablesGlobales::control_seleccionado both in OnUpdate and in GiroGradual, so a
// further scheme needs a branch in each.
constexpr int kEsquemaBotones = 0;
constexpr int kEsquemaVolante = 1;

constexpr float kDragMinimo = 0.1f;
constexpr float kDragCarreraTerminada = 2.0f;
constexpr float kFactorDragFrenada = 0.2f;   // × brake strength, braking on the ground
constexpr float kParMarchaAtras = -500.0f;   // N·m per wheel
constexpr float kFrenoBase = 5000.0f;        // N·m per wheel, plus kFrenoPorVelocidad × m/s
constexpr float kFrenoPorVelocidad = 100.0f;
constexpr float kAlturaPiruetas = 5.0f;      // m: steering spins the car only in high jumps
constexpr float kParPiruetas = 2000.0f;      // torque per degree of steer
// The chase camera all but stops turning with the car while it spins, so the flip shows.
constexpr float kSmoothRotacionPiruetas = 200.0f;
constexpr float kSmoothRotacionNormal = 0.15f;
constexpr double kRetardoEnderezar = 0.15;   // s
constexpr float kKmH = 3.6f;
constexpr int kMarchas = 6;                  // bounded gears 0..5; above the last bound is gear 6

// Full steering up to 10 m/s past the reduction speed, then 10/e, never below 0.1.
constexpr float kGiroReduccion = 10.0f;
// The lower bound keeps the divisor above zero at or below the reduction speed. The upper one
// gives 10/300, about 0.03, which kGiroMinimo then raises to 0.1; that floor is already reached at
// an excess of 100 m/s.
constexpr float kExcesoMinimo = 0.1f;
constexpr float kExcesoMaximo = 300.0f;
constexpr float kGiroMinimo = 0.1f;

// Gives null when the scene has no object of that name; Toca then reports the control as
// untouched, so a scene may leave controls out.
ScreenImage* Control(const char* nombre) {
  platform::SceneObject* o = platform::Objects::Find(nombre);
  return o ? o->GetComponent<ScreenImage>() : nullptr;
}

bool Toca(const ScreenImage* control, Vector2 posicion) { return control && control->HitTest(posicion); }

}  // namespace

void ControlCochePlayer::OnCreate() {
  rigidbody_car = object().GetComponent<platform::RigidBody>();
  boton_acelerador = Control("ControlACELERADOR");
  boton_nitro = Control("ControlNITRO");
  boton_frenar = Control("ControlFRENAR");
  boton_derecha = Control("ControlDERECHA");
  boton_izquierda = Control("ControlIZQUIERDA");
  boton_mitad_izquierda_volante = Control("ControlMITAD_IZQUIERDA_VOLANTE");
  boton_mitad_derecha_volante = Control("ControlMITAD_DERECHA_VOLANTE");
  // Every race starts on the buttons, whatever was chosen last time.
  VariablesGlobales::SetControlSeleccionadoGuardado(kEsquemaBotones);
  script_gestionar_salida = SalidaCarrera::Buscar();
  script_gamelogic = FinCarrera::Buscar();
  script_efectos_coche = object().GetComponent<EfectosCoche>();
  script_parametros_coche = object().GetComponent<ParametrosCoche>();
  script_camara = CamaraPersecucion::Buscar();
}

void ControlCochePlayer::OnStart() {
  // The race rules may join "GameLogic" after the car was made; take them before the first frame.
  if (!script_gamelogic) script_gamelogic = FinCarrera::Buscar();
  if (script_parametros_coche) {
    rueda_delantera_izquierda = script_parametros_coche->GetWheelColliderDelanteroIzquierdo();
    rueda_delantera_derecha = script_parametros_coche->GetWheelColliderDelanteroDerecho();
    rueda_trasera_izquierda = script_parametros_coche->GetWheelColliderTraseroIzquierdo();
    rueda_trasera_derecha = script_parametros_coche->GetWheelColliderTraseroDerecho();
  }
  CalcularGeometriaVolante();
}

void ControlCochePlayer::OnUpdate() {
  // With any other scheme number no touch routine runs, so input_motor and input_giro keep their
  // last values.
  switch (VariablesGlobales::control_seleccionado) {
    case kEsquemaBotones:
      ControlBotonesTouch();
      break;
    case kEsquemaVolante:
      ControlVolanteJoystickTouch();
      break;
    default:
      break;
  }
  CambioDeMarchas();
  DistanciaSuelo();
}

// ---- Touch routines -------------------------------------------------------------------

void ControlCochePlayer::ControlBotonesTouch() {
  // Each finger acts on the first control it hits, while several fingers combine, such as
  // accelerating and steering. If accelerator and brake are both held, the later touch in the list
  // decides input_motor.
  for (const platform::Touch& t : platform::Input::Touches()) {
    const Vector2 p = t.position;
    if (Toca(boton_acelerador, p)) {
      input_motor = 1;
      boton_acelerador_pulsado = true;
    } else if (Toca(boton_nitro, p)) {
      PulsarNitro();
    } else if (Toca(boton_frenar, p)) {
      input_motor = -1;
      boton_freno_pulsado = true;
    } else if (Toca(boton_izquierda, p)) {
      boton_izquierda_pulsado = true;
      // True only on the frame that goes from right (-1) to left (1), since direccion_actual is
      // updated right after. Holding both sides raises it again every frame, which keeps the
      // steering at 0.
      cambio_direccion = direccion_actual == -1;
      direccion_actual = 1;
    } else if (Toca(boton_derecha, p)) {
      boton_derecha_pulsado = true;
      cambio_direccion = direccion_actual == 1;
      direccion_actual = -1;
    }
  }
  // Has to run while the pressed flags are still set, and before the resets below, which override
  // the step it adds.
  GiroGradual();
  // A reversal restarts the ramp from the centre; letting go straightens at once.
  if (cambio_direccion) input_giro = 0;
  if (!boton_izquierda_pulsado && !boton_derecha_pulsado) input_giro = 0;
  if (!boton_acelerador_pulsado && !boton_freno_pulsado) input_motor = 0;
  // The flags are rebuilt from the touches each frame; without this reset a lifted finger would
  // leave its control pressed.
  boton_acelerador_pulsado = boton_freno_pulsado = boton_izquierda_pulsado = boton_derecha_pulsado = false;
}

void ControlCochePlayer::ControlVolanteJoystickTouch() {
  // Measured again each frame so that a wheel image that was moved or resized is followed.
  CalcularGeometriaVolante();
  for (const platform::Touch& t : platform::Input::Touches()) {
    const Vector2 p = t.position;
    if (Toca(boton_mitad_derecha_volante, p)) {
      // With a left half at x 100 and 200 px wide the centre is 300, so a touch at 400 gives 100.
      // The left branch subtracts the other way round to stay positive on its own side.
      distancia_touch_al_centro_volante = p.x - centro_volante;
      boton_derecha_pulsado = true;
    } else if (Toca(boton_mitad_izquierda_volante, p)) {
      distancia_touch_al_centro_volante = centro_volante - p.x;
      boton_izquierda_pulsado = true;
    } else if (Toca(boton_acelerador, p)) {
      input_motor = 1;
      boton_acelerador_pulsado = true;
    } else if (Toca(boton_nitro, p)) {
      PulsarNitro();
    } else if (Toca(boton_frenar, p)) {
      const float frenos = script_parametros_coche ? script_parametros_coche->GetInputFrenos() : 0.0f;
      input_motor = static_cast<int>(-1.0f - frenos);  // truncated toward zero: -3 at 2.5
      boton_freno_pulsado = true;
    }
  }
  GiroGradual();
  if (!boton_izquierda_pulsado && !boton_derecha_pulsado) input_giro = 0;
  if (!boton_acelerador_pulsado && !boton_freno_pulsado) input_motor = 0;
  boton_acelerador_pulsado = boton_freno_pulsado = boton_izquierda_pulsado = boton_derecha_pulsado = false;
}

void ControlCochePlayer::CalcularGeometriaVolante() {
  // With no left half the old geometry stays, at first a width of 0, which GiroGradual checks
  // before dividing.
  if (!boton_mitad_izquierda_volante) return;
  const platform::Rect& inset = boton_mitad_izquierda_volante->pixel_inset;
  // The centre is the right edge of the left half. The right half is never measured, so the two
  // must touch and be equally wide for both sides to steer alike.
  centro_volante = inset.x + inset.width;
  ancho_mitad_volante = inset.width;
}

void ControlCochePlayer::PulsarNitro() {
  if (!script_nitro || script_nitro->GetNitroActivada()) return;
  if (script_nitro->GetNivelNitro() > 0) {
    script_nitro->StartSequence(script_nitro->ActivarNitro());
  } else {
    script_nitro->PulsarSinCarga();
  }
}

// ---- Steering -------------------------------------------------------------------------

float ControlCochePlayer::CalcularInputGiroMaximo() {
  const float umbral = script_parametros_coche
                           ? static_cast<float>(script_parametros_coche->GetVelocidadComienzoReduccionGiro())
                           : 0.0f;
  // With a reduction speed of 20 m/s, a speed of 45 leaves an excess of 25 and a limit of 10/25 =
  // 0.4. At 25 m/s the quotient is 2, cut to 1.
  const float exceso = std::clamp(velocidad_rigidbody - umbral, kExcesoMinimo, kExcesoMaximo);
  giro_maximo = std::clamp(kGiroReduccion / exceso, kGiroMinimo, 1.0f);
  return giro_maximo;
}

void ControlCochePlayer::GiroGradual() {
  const float sensibilidad = script_parametros_coche ? script_parametros_coche->GetSensibilidadControles() : 0.0f;
  const int esquema = VariablesGlobales::control_seleccionado;
  if (esquema == kEsquemaBotones) {
    // Scaled by frame time so the ramp does not depend on the frame rate: sensitivity 2 at 0.02 s
    // adds 0.04 per frame, reaching 1 in 25 frames.
    const float paso = sensibilidad * platform::Time::DeltaTime();
    if (boton_derecha_pulsado) {
      input_giro_maximo = CalcularInputGiroMaximo();
      input_giro += paso;
    } else if (boton_izquierda_pulsado) {
      input_giro_maximo = -CalcularInputGiroMaximo();
      input_giro -= paso;
    } else {
      return;
    }
  } else if (esquema == kEsquemaVolante) {
    if (!boton_derecha_pulsado && !boton_izquierda_pulsado) return;
    // Both halves store the limit negated; only its magnitude bounds the input.
    input_giro_maximo = -CalcularInputGiroMaximo();
    // The wheel is proportional, not a ramp: 50 px out of 200 at sensitivity 2 gives 0.5 at once,
    // however long the finger rests there.
    const float giro =
        ancho_mitad_volante != 0 ? distancia_touch_al_centro_volante / ancho_mitad_volante * sensibilidad : 0.0f;
    input_giro = boton_derecha_pulsado ? giro : -giro;
  } else {
    return;
  }
  // The limit may be stored negative, and std::clamp needs its lower bound not above its upper
  // one. As the car gains speed the limit shrinks and pulls a held input down with it.
  const float limite = std::fabs(input_giro_maximo);
  input_giro = std::clamp(input_giro, -limite, limite);
}

// Steers against g, reduced by the divisor: g 10 with divisor 5 sets -2 degrees, and g 0 centres
// the front wheels.
void ControlCochePlayer::EnderezarVehiculo(float g) {
  const float divisor = script_parametros_coche ? script_parametros_coche->GetDivisorEnderezarDireccion() : 0.0f;
  // A zero divisor would put an infinite (or NaN) steer angle into the physics wheels.
  if (divisor == 0) return;
  FijarGiro(-g / divisor);
}

// Started on every physics step without steering, so several can be waiting at once; each one
// writes the same 0.
platform::Sequence ControlCochePlayer::DetenerEnderezarVehiculo() {
  co_await platform::WaitSeconds(kRetardoEnderezar);
  giro_actual = 0;
}

void ControlCochePlayer::FijarGiro(float angulo) {
  if (rueda_delantera_izquierda) rueda_delantera_izquierda->steer_angle = angulo;
  if (rueda_delantera_derecha) rueda_delantera_derecha->steer_angle = angulo;
}

// ---- Gears and height -----------------------------------------------------------------

void ControlCochePlayer::CambioDeMarchas() {
  velocidad_rigidbody_km_h = velocidad_rigidbody * kKmH;
  if (!script_parametros_coche) return;
  int marcha = kMarchas;
  // The first bound above the speed wins, so the bounds must rise with the gear. With bounds 40
  // and 80, 20 m/s is 72 km/h and gives gear 1; a speed equal to a bound already belongs to the
  // next gear.
  for (int k = 0; k < kMarchas; ++k) {
    if (velocidad_rigidbody_km_h < script_parametros_coche->GetVelocidadMaximaMarcha(k)) {
      marcha = k;
      break;
    }
  }
  // Leaving here keeps the exhaust flame to real gear changes, upward or downward.
  if (marcha == marcha_actual) return;
  if (script_efectos_coche) script_efectos_coche->FuegoEscape();
  marcha_actual = marcha;
}

void ControlCochePlayer::DistanciaSuelo() { distancia_suelo = std::fabs(transform().Position().y); }

// ---- Physics step ---------------------------------------------------------------------

bool ControlCochePlayer::SalidaPermitida() const {
  // A scene without a start gate lets the car drive at once.
  return !script_gestionar_salida || script_gestionar_salida->GetSalidaPermitida();
}

void ControlCochePlayer::OnPhysicsStep() {
  // Piruetas and Conducir use both pointers without checking them, so this test must stay ahead of
  // those calls.
  if (!rigidbody_car || !script_parametros_coche) return;
  const ParametrosCoche& p = *script_parametros_coche;
  velocidad_rigidbody = platform::math::Magnitude(rigidbody_car->Velocity());

  float divisor = p.GetDivisorDrag();
  // The charge is drained once per physics step while nitro is active. A larger divisor means less
  // drag, so the nitro divisor sets how freely the car runs.
  if (script_nitro && script_nitro->GetNitroActivada()) {
    script_nitro->DescargarNitro();
    divisor = p.GetDivisorDragNitro();
  }
  // Drag grows with speed: 30 m/s over a divisor of 100 gives 0.3, while 5 m/s would give 0.05 and
  // is raised to 0.1.
  rigidbody_car->SetDrag(std::max(velocidad_rigidbody / divisor, kDragMinimo));
  // Past the finish the car rolls to a stop on its own.
  if (script_gamelogic && script_gamelogic->GetFinalCarrera()) rigidbody_car->SetDrag(kDragCarreraTerminada);

  // input_giro is a fraction of the car's full angle: 30 degrees at 0.4 steers 12.
  const float angulo = static_cast<float>(p.GetAnguloGiro()) * input_giro;
  FijarGiro(angulo);
  if (input_giro == 0) {
    EnderezarVehiculo(giro_actual);
    StartSequence(DetenerEnderezarVehiculo());
  }

  Piruetas();
  // Steering and drag are set before this point, so the front wheels still turn on the grid while
  // the torques wait for the start.
  if (!SalidaPermitida()) return;
  Conducir();
}

// Steering in a high jump spins the car about its up axis: that is how flips are made.
void ControlCochePlayer::Piruetas() {
  const bool en_el_aire =
      script_efectos_coche && script_efectos_coche->GetSaltando() && distancia_suelo > kAlturaPiruetas;
  if (script_camara) {
    script_camara->SetSmoothRotacion(en_el_aire ? kSmoothRotacionPiruetas : kSmoothRotacionNormal);
    script_camara->SetHaciendoPiruetas(en_el_aire);
  }
  // Reads the angle FijarGiro set earlier in this step, so the spin follows the steering side and
  // strength: 10 degrees gives a torque of 20000 about the car's up axis.
  const float giro_rueda = rueda_delantera_izquierda ? rueda_delantera_izquierda->steer_angle : 0.0f;
  if (en_el_aire && giro_rueda != 0) rigidbody_car->AddTorque(transform().Up() * giro_rueda * kParPiruetas);
}

void ControlCochePlayer::Conducir() {
  const ParametrosCoche& p = *script_parametros_coche;
  // No pedal also counts as accelerating: the torque is then 0 and the brakes are released, so the
  // car coasts.
  if (input_motor >= 0) {
    estado_coche = TipoEstadoCoche::acelerando;
  } else {
    // Velocity along the car's own forward axis. While it is positive the brake pedal brakes; once
    // the car is still or rolling back, the same pedal drives it in reverse.
    const float avance = transform().InverseTransformDirection(rigidbody_car->Velocity()).z;
    if (avance <= 0) {
      estado_coche = TipoEstadoCoche::marcha_atras;
    } else if (velocidad_rigidbody > 0) {
      estado_coche = TipoEstadoCoche::frenando;
    }
  }

  switch (estado_coche) {
    case TipoEstadoCoche::acelerando: {
      const float relacion = p.GetGearRatio(marcha_actual);
      // A gear with no ratio on the template drives nothing rather than infinitely.
      empuje = relacion != 0 ? p.GetEngineTorque() / relacion * static_cast<float>(input_motor) : 0.0f;
      FijarPar(empuje, 0);
      if (script_efectos_coche) script_efectos_coche->LucesTraseras(false, false);
      break;
    }
    case TipoEstadoCoche::marcha_atras:
      empuje = kParMarchaAtras;
      FijarPar(empuje, 0);
      if (script_efectos_coche) script_efectos_coche->LucesTraseras(true, false);
      break;
    case TipoEstadoCoche::frenando:
      empuje = 0;
      // At 20 m/s this is 20 × 100 + 5000 = 7000 N·m on each wheel.
      FijarPar(empuje, velocidad_rigidbody * kFrenoPorVelocidad + kFrenoBase);
      // Replaces the drag chosen earlier in the step, so it must come after it: a brake strength
      // of 2.5 gives 0.5. In the air the earlier drag stays.
      if (script_efectos_coche && script_efectos_coche->GetSobreSuelo()) {
        rigidbody_car->SetDrag(p.GetInputFrenos() * kFactorDragFrenada);
      }
      if (script_efectos_coche) script_efectos_coche->LucesTraseras(false, true);
      break;
  }
}

void ControlCochePlayer::FijarPar(float motor, float freno) {
  // Both torques are written on each call, so a brake from the previous state cannot linger when
  // the car accelerates again.
  for (platform::WheelCollider* rueda :
       {rueda_delantera_izquierda, rueda_delantera_derecha, rueda_trasera_izquierda, rueda_trasera_derecha}) {
    if (!rueda) continue;
    rueda->motor_torque = motor;
    rueda->brake_torque = freno;
  }
}
