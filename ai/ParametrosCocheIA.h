// A racing AI car's wheel set-up: the tyre friction and suspension its four physics wheels
// start with, the steering numbers its driver reads, and the switch to no grip after a crash.
// Every value is authored on the AI car template.
#pragma once

#include <array>

#include "platform/scene/Component.h"
#include "vehicle/CurvaDeFriccion.h"

namespace platform {
class WheelCollider;
}

class ParametrosCocheIA : public platform::Component {
 public:
  static constexpr int kAgarreNormal = 0;
  static constexpr int kSinAgarre = 5;

  platform::WheelCollider* wheel_collider_delantero_derecho = nullptr;
  platform::WheelCollider* wheel_collider_delantero_izquierdo = nullptr;
  platform::WheelCollider* wheel_collider_trasero_derecho = nullptr;
  platform::WheelCollider* wheel_collider_trasero_izquierdo = nullptr;
  // Front right, front left, rear right, rear left: the order of every wheel loop.
  std::array<platform::WheelCollider*, 4> array_wheel_colliders{};
  int angulo_giro = 0;                        // degrees of front-wheel steer at full lock
  int velocidad_comienzo_reduccion_giro = 0;  // m/s from which the lock shrinks
  float sideways_slip_minimo_derrape = 0;     // rad of rear sideways slip that counts as a drift
  float altura_suspension = 0;
  CurvaDeFriccion curva_de_friccion;

  platform::WheelCollider* GetWheelColliderDelanteroDerecho() const { return wheel_collider_delantero_derecho; }
  platform::WheelCollider* GetWheelColliderDelanteroIzquierdo() const { return wheel_collider_delantero_izquierdo; }
  platform::WheelCollider* GetWheelColliderTraseroDerecho() const { return wheel_collider_trasero_derecho; }
  platform::WheelCollider* GetWheelColliderTraseroIzquierdo() const { return wheel_collider_trasero_izquierdo; }
  float GetSidewaysSlipMinimoDerrape() const { return sideways_slip_minimo_derrape; }
  int GetAnguloGiro() const { return angulo_giro; }
  int GetVelocidadComienzoReduccionGiro() const { return velocidad_comienzo_reduccion_giro; }

  void ParametrosInicialesWheelColliders();
  // kSinAgarre: both curves of every wheel lose their stiffness, so the car slides;
  // kAgarreNormal: the authored stiffness comes back; any other value changes nothing.
  void EstablecerParametrosWheelColliders(int efecto);

  void OnCreate() override;
};
