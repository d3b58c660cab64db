// A player car's handling numbers (engine, drag, steering, gears, tyres, suspension, centre
// of mass) and the player's two handling settings, with the set-up of the four physics
// wheels. Tuning values are set on the car template; the race set-up overwrites torque and
// drag once the car exists.
#pragma once

#include <array>
#include <vector>

#include "platform/scene/Component.h"
#include "state/Tipos.h"
#include "vehicle/CurvaDeFriccion.h"

namespace platform {
class WheelCollider;
}

class ParametrosCoche : public platform::Component {
 public:
  float engine_torque = 0;
  float input_frenos = 0;             // brake strength, stored under "AjustesInputFrenos"
  float sensibilidad_controles = 0;   // steering sensitivity, stored under "SensibilidadControles"
  int angulo_giro = 0;                // degrees of front-wheel steer at full input
  int velocidad_comienzo_reduccion_giro = 0;  // m/s above which the steering limit shrinks
  float divisor_drag = 1;
  float divisor_drag_nitro = 1;
  float divisor_enderezar_direccion = 1;
  float centro_de_masa = 0;           // local height of the body's centre of mass
  float altura_suspension = 0;        // suspension travel of all four wheels
  float factor_stiffness_friccion_lateral_superficies_deslizantes = 1;
  float factor_stiffness_friccion_frontal_superficies_deslizantes = 1;
  float sideways_slip_minimo_derrape = 0;
  std::vector<float> array_gear_ratio;                // gears 0..6
  std::vector<float> array_velocidad_maxima_marchas;  // km/h, gears 0..5; replaced at creation
  platform::WheelCollider* wheel_collider_delantero_derecho = nullptr;
  platform::WheelCollider* wheel_collider_delantero_izquierdo = nullptr;
  platform::WheelCollider* wheel_collider_trasero_derecho = nullptr;
  platform::WheelCollider* wheel_collider_trasero_izquierdo = nullptr;
  // Front right, front left, rear right, rear left: the order of every wheel loop.
  std::array<platform::WheelCollider*, 4> array_wheel_colliders{};
  CurvaDeFriccion curva_de_friccion;

  float GetEngineTorque() const { return engine_torque; }
  float GetDivisorDrag() const { return divisor_drag; }
  float GetDivisorDragNitro() const { return divisor_drag_nitro; }
  float GetDivisorEnderezarDireccion() const { return divisor_enderezar_direccion; }
  int GetAnguloGiro() const { return angulo_giro; }
  int GetVelocidadComienzoReduccionGiro() const { return velocidad_comienzo_reduccion_giro; }
  float GetSidewaysSlipMinimoDerrape() const { return sideways_slip_minimo_derrape; }
  const CurvaDeFriccion& GetCurvaDeFriccion() const { return curva_de_friccion; }
  float GetInputFrenos() const { return input_frenos; }
  float GetSensibilidadControles() const { return sensibilidad_controles; }
  platform::WheelCollider* GetWheelColliderDelanteroDerecho() const { return wheel_collider_delantero_derecho; }
  platform::WheelCollider* GetWheelColliderDelanteroIzquierdo() const { return wheel_collider_delantero_izquierdo; }
  platform::WheelCollider* GetWheelColliderTraseroDerecho() const { return wheel_collider_trasero_derecho; }
  platform::WheelCollider* GetWheelColliderTraseroIzquierdo() const { return wheel_collider_trasero_izquierdo; }
  // A gear beyond the table reads its last entry, and an empty table reads 0.
  float GetGearRatio(int m) const;
  float GetVelocidadMaximaMarcha(int m) const;

  void SetEngineTorque(float e) { engine_torque = e; }
  void SetDivisorDrag(float d) { divisor_drag = d; }
  void SetDivisorDragNitro(float d) { divisor_drag_nitro = d; }
  // The two settings are also stored, so every later car starts with them.
  void SetInputFrenos(float i);
  void SetSensibilidadControles(float s);

  void ParametrosInicialesWheelColliders();
  // efecto 1: no grip (an impact); 0: normal grip for the surface; anything else: no change.
  void EstablecerParametrosWheelColliders(int efecto, TipoSuperficie superficie);

  void OnCreate() override;
};
