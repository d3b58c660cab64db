// The police driver: no route, it drives straight at the player while it can see him, to
// where it last saw him otherwise, and when it has lost him (or is stuck far away) it waits
// and reappears on the road the player drove two seconds before, behind him. It never
// brakes, only lifts the throttle near the player, and sounds its siren five seconds after
// the scene starts.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Math.h"
#include "platform/physics/WheelCollider.h"
#include "platform/scene/Component.h"

namespace platform {
class AudioSource;
class RigidBody;
class SceneObject;
class Transform;
}  // namespace platform

class ControlCochePlayer;
class ParametrosCocheIA;
class SalidaCarrera;

class ControlCocheIAPolicia : public platform::Component {
 public:
  // Every layer but 8 (scenery the scene marks as see-through) and 10 (the minimap's).
  static constexpr uint32_t kMascaraVision = static_cast<uint32_t>(-1281);
  // The line of sight runs this high over both cars' origins (on the road), through their
  // bodies rather than along the tarmac.
  static constexpr float kAlturaVista = 1.0f;  // m
  static constexpr float kRetrasoSirena = 5.0f;        // s after the scene starts
  static constexpr float kEsperaReaparicion = 2.0f;    // s
  static constexpr float kVelocidadMinimaPlayer = 10.0f;  // m/s: a slower player is not rejoined
  static constexpr float kDistanciaGiroCerrado = 10.0f;   // m: the lock doubles nearer the player
  static constexpr float kDistanciaMedioGas = 100.0f;     // m: the throttle halves nearer the player
  static constexpr float kDistanciaUltimaVista = 10.0f;   // m: the last-seen spot counts as reached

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
  std::vector<float> array_marchas;  // gear ratios of gears 0..6, set on the car template
  int marcha_actual = 0;
  platform::RigidBody* rigidbody_car = nullptr;
  // Local height the centre of mass is moved to before the first frame (as the racing AI's).
  float altura_centro_de_masa = -0.4f;
  float divisor_drag = 100;   // set on the car template
  int engine_torque = 1000;   // set on the car template
  float empuje = 0;           // motor torque on each wheel, N·m
  float velocidad_rigidbody = 0;       // m/s
  float velocidad_rigidbody_km_h = 0;  // km/h
  float input_motor = 0;
  float input_giro = 0;  // -1..1, or 2 while the target is behind
  float giro_maximo = 1;
  float velocidad_minima_frenada = 30;
  float distancia_reduccion_velocidad = 0;
  float distancia_minima_punto = 30;
  bool rigidbody_desbloqueado = false;
  bool desatascando_vehiculo = false;
  float tiempo_parado = 0;  // s
  float tiempo_soltando = 0;  // s still off the throttle after being stuck near the player
  float tiempo_desatascar = 0;
  float tiempo_ejecucion_bloque_codigo = 0;  // s
  platform::Vector3 posicion_relativa_a_objetivo{0};
  platform::Vector3 posicion_objetivo{0};
  platform::Vector3 pos_teletransporte{0};
  platform::Vector3 ultima_posicion_vista_player{0};
  platform::SceneObject* player = nullptr;
  bool teletransportando = false;
  float distancia_al_player = 0;  // m, refreshed every half second
  platform::SceneObject* ruedas_alta_calidad = nullptr;  // set on the car template
  platform::SceneObject* ruedas_baja_calidad = nullptr;  // set on the car template
  platform::AudioSource* sonido_sirena = nullptr;        // set on the car template
  SalidaCarrera* script_gestionar_salida = nullptr;
  ParametrosCocheIA* script_parametros_coche_ia = nullptr;  // set on the car template
  ControlCochePlayer* script_control_coche_player = nullptr;

  float GetDistanciaAlPlayer() const { return distancia_al_player; }
  float GetVelocidadRigidbody() const { return velocidad_rigidbody; }
  void SetEngineTorque(int e) { engine_torque = e; }

  void CambioDeMarchas();
  void NavegacionCochePolicia();
  platform::Sequence TeletransportarCercaPlayer();
  // Nothing but the two cars themselves on the line between them (kAlturaVista over the
  // road), on the layers of kMascaraVision.
  bool CanSeeTarget(const platform::Transform& target) const;
  float CalcularInputGiroMaximo();
  void ActivarSirena(bool activar);
  void MejorarRendimientoJuego();

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnPhysicsStep() override;

 private:
  platform::Sequence Arrancar();
  bool SalidaPermitida() const;
  float VelocidadPlayer() const;
  void FijarPar(float motor);
};
