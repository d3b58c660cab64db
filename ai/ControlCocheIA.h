// The racing AI driver: follows its route of waypoints on its own lane, decides each
// physics step between accelerating and braking (it brakes only where the route marks a
// braking point), steers toward its target, changes gear by speed, recovers when stuck out
// of the player's sight, and declares its race finished at the final waypoint. Its pace
// comes from the engine torque and drag divisor the race set-up gives it.
#pragma once

#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/overlay/Texture.h"
#include "platform/physics/WheelCollider.h"
#include "platform/scene/Component.h"
#include "state/Tipos.h"

namespace platform {
class Collider;
class RigidBody;
class SceneObject;
}  // namespace platform

class ColisionadorIA;
class EfectosCocheIA;
class ParametrosCocheIA;
class SalidaCarrera;
class Waypoint;

class ControlCocheIA : public platform::Component {
 public:
  std::string nombre_piloto;
  platform::Texture icono_piloto;
  platform::WheelCollider* rueda_delantera_izquierda = nullptr;  // set on the car template
  platform::WheelCollider* rueda_delantera_derecha = nullptr;
  platform::WheelCollider* rueda_trasera_izquierda = nullptr;
  platform::WheelCollider* rueda_trasera_derecha = nullptr;
  platform::WheelHit ground_hit_rueda_delantera_izquierda;
  platform::WheelHit ground_hit_rueda_delantera_derecha;
  platform::WheelHit ground_hit_rueda_trasera_izquierda;
  platform::WheelHit ground_hit_rueda_trasera_derecha;
  float revoluciones_rueda_delantera_derecha = 0;
  float revoluciones_rueda_delantera_izquierda = 0;
  TipoEstadoCoche estado_coche = TipoEstadoCoche::acelerando;
  std::vector<float> array_marchas;  // gear ratios of gears 0..6, set on the car template
  int marcha_actual = 0;
  platform::RigidBody* rigidbody_car = nullptr;
  // Local height the body's centre of mass is moved to before the first frame; -0.4 suits a
  // car whose origin is at the middle of its body, a car standing on its origin sets its own.
  float altura_centro_de_masa = -0.4f;
  float divisor_drag = 100;
  int engine_torque = 1000;
  float empuje = 0;  // motor torque on each wheel, N·m
  float velocidad_rigidbody = 0;       // m/s
  float velocidad_rigidbody_km_h = 0;  // km/h
  float input_motor = 1;
  float input_frenada = 1;
  float input_giro = 0;  // -1..1, or 2 while the target is behind
  float giro_maximo = 1;
  float velocidad_minima_frenada = 30;  // m/s
  float distancia_reduccion_velocidad = 0;  // m
  float distancia_minima_punto = 30;        // m
  bool rigidbody_desbloqueado = false;
  bool desatascando_vehiculo = false;
  float tiempo_desatascar = 0;
  float tiempo_parado = 0;  // s
  float tiempo_ejecucion_bloque_codigo = 0;  // s
  int carril = 0;  // 0..4
  platform::SceneObject* objeto_waypoint = nullptr;
  Waypoint* active_waypoint = nullptr;
  bool carrera_finalizada = false;
  std::string waypoint_string;  // the route's first waypoint, set on the car template
  platform::Vector3 posicion_relativa_a_waypoint{0};
  platform::Vector3 posicion_wp_relativa_a_player{0};
  platform::SceneObject* player = nullptr;
  float distancia_al_player = 0;  // m
  platform::SceneObject* ruedas_alta_calidad = nullptr;  // set on the car template
  platform::SceneObject* ruedas_baja_calidad = nullptr;  // set on the car template
  SalidaCarrera* script_gestionar_salida = nullptr;
  ColisionadorIA* script_colisionador_ia = nullptr;        // set on the car template
  ParametrosCocheIA* script_parametros_coche_ia = nullptr;  // set on the car template
  EfectosCocheIA* script_efectos_coche_ia = nullptr;        // set on the car template

  float GetDistanciaAlPlayer() const { return distancia_al_player; }
  float GetVelocidadRigidbody() const { return velocidad_rigidbody; }
  bool CarreraFinalizada() const { return carrera_finalizada; }
  void SetEngineTorque(int e) { engine_torque = e; }
  void SetDivisorDrag(int d) { divisor_drag = static_cast<float>(d); }
  void SetCarril(int c) { carril = c; }

  void CambioDeMarchas();
  void NavigateTowardsWaypoint();
  float EstablecerDistanciaReduccionVelocidad() const;
  static float CalcularInputFrenada(TipoFrenada tipo);
  float CalcularInputGiroMaximo();
  // A world point beside the active waypoint, across its road: lane 0 on it, 1 and 3 two and
  // four units to its left, 2 and 4 to its right; any other lane (or no waypoint) the origin.
  platform::Vector3 GetCarrilWaypoint(int c) const;
  void MejorarRendimientoJuego();

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnPhysicsStep() override;
  // A car that falls into water or off the world is put back on its lane, standing still.
  void OnTriggerEnter(platform::Collider& other) override;

 private:
  // The one place that asks the race whether the cars may go.
  bool SalidaPermitida() const;
  void Girar();
  void FijarDrag();
  void Conducir();
  void FijarPar(float motor, float freno);
  void Desatascar(platform::Vector3 objetivo);
};
