// Turns the player's touches into the car's physics. Each frame it reads the on-screen
// controls of the active scheme into input_motor / input_giro, picks the gear from the
// speed and measures the car's height; each physics step it sets the drag, the front
// wheels' steer angle, the wheel torques and the rear lights, and spins the car during
// high jumps (which is how flips are made).
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Sequence.h"
#include "state/Tipos.h"

namespace platform {
class RigidBody;
class ScreenImage;
class WheelCollider;
}  // namespace platform

class CamaraPersecucion;
class EfectosCoche;
class FinCarrera;
class Nitro;
class ParametrosCoche;
class SalidaCarrera;

class ControlCochePlayer : public platform::Component {
 public:
  platform::WheelCollider* rueda_delantera_izquierda = nullptr;
  platform::WheelCollider* rueda_delantera_derecha = nullptr;
  platform::WheelCollider* rueda_trasera_izquierda = nullptr;
  platform::WheelCollider* rueda_trasera_derecha = nullptr;
  float empuje = 0;  // motor torque of every wheel in the last physics step
  TipoEstadoCoche estado_coche = TipoEstadoCoche::frenando;
  int marcha_actual = 0;
  float velocidad_rigidbody = 0;       // m/s
  float velocidad_rigidbody_km_h = 0;  // km/h
  platform::RigidBody* rigidbody_car = nullptr;

  // The input contract, written by the touch routines once per frame.
  int input_motor = 0;       // 1 accelerator, negative brake, 0 neither
  float input_giro = 0;      // positive steers right
  float input_giro_maximo = 0;
  float giro_actual = 0;
  float giro_maximo = 0;
  float distancia_suelo = 0;  // m, |y| of the car's origin

  SalidaCarrera* script_gestionar_salida = nullptr;  // "GameLogic"
  FinCarrera* script_gamelogic = nullptr;            // "GameLogic"
  EfectosCoche* script_efectos_coche = nullptr;
  ParametrosCoche* script_parametros_coche = nullptr;
  CamaraPersecucion* script_camara = nullptr;  // "CamaraExterior"
  Nitro* script_nitro = nullptr;  // set on the car template

  // The on-screen controls, found by name when the car is created.
  platform::ScreenImage* boton_acelerador = nullptr;
  platform::ScreenImage* boton_nitro = nullptr;
  platform::ScreenImage* boton_frenar = nullptr;
  platform::ScreenImage* boton_derecha = nullptr;
  platform::ScreenImage* boton_izquierda = nullptr;
  platform::ScreenImage* boton_mitad_izquierda_volante = nullptr;
  platform::ScreenImage* boton_mitad_derecha_volante = nullptr;
  bool boton_acelerador_pulsado = false;
  bool boton_freno_pulsado = false;
  bool boton_izquierda_pulsado = false;
  bool boton_derecha_pulsado = false;
  int direccion_actual = 0;  // 1 after left, -1 after right
  bool cambio_direccion = false;
  float centro_volante = 0;                     // px
  float ancho_mitad_volante = 0;                // px
  float distancia_touch_al_centro_volante = 0;  // px, positive toward the touched side

  int GetMarchaActual() const { return marcha_actual; }
  float GetInputMotor() const { return static_cast<float>(input_motor); }
  float GetVelocidadRigidbody() const { return velocidad_rigidbody; }

  float CalcularInputGiroMaximo();
  void GiroGradual();
  void EnderezarVehiculo(float g);
  platform::Sequence DetenerEnderezarVehiculo();
  void CambioDeMarchas();
  void DistanciaSuelo();

  // The touch routines of the two control schemes: 0 buttons, 1 steering wheel.
  void ControlBotonesTouch();
  void ControlVolanteJoystickTouch();

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnPhysicsStep() override;

 private:
  void CalcularGeometriaVolante();
  void PulsarNitro();
  bool SalidaPermitida() const;
  void Piruetas();
  void Conducir();
  void FijarGiro(float angulo);
  void FijarPar(float motor, float freno);
};
