// Watches the player car's wheels and body to tell the rest of the game what the car is
// doing: surface under the front wheels, all four wheels down, jumping, drifting (which side,
// fast enough to score) and spin in the air. Also switches the car's visual effects: drift
// smoke, dirt trail, exhaust flame on gear changes, reverse and brake lights; it owns the
// impact sparks that Colisionador fires.
#pragma once

#include <string>

#include "platform/physics/WheelCollider.h"
#include "platform/scene/Component.h"
#include "platform/scene/Sequence.h"
#include "state/Tipos.h"

namespace platform {
class RigidBody;
class SceneObject;
}  // namespace platform

class Colisionador;
class ControlCochePlayer;
class ControlSonidosPlayer;
class ParametrosCoche;

class EfectosCoche : public platform::Component {
 public:
  platform::WheelCollider* rueda_delantera_izquierda = nullptr;
  platform::WheelCollider* rueda_delantera_derecha = nullptr;
  platform::WheelCollider* rueda_trasera_izquierda = nullptr;
  platform::WheelCollider* rueda_trasera_derecha = nullptr;
  platform::WheelHit ground_hit_rueda_delantera_izquierda;
  platform::WheelHit ground_hit_rueda_delantera_derecha;
  platform::WheelHit ground_hit_rueda_trasera_izquierda;
  platform::WheelHit ground_hit_rueda_trasera_derecha;

  // Grip mode last sent to ParametrosCoche: 0 normal, 1 impact (no grip).
  int estado_parametros_wheel_colider_actual = 0;
  TipoSuperficie superficie = TipoSuperficie::asfalto;
  bool derrapando = false;
  // Drifting above 30 m/s: what the race rules score.
  bool derrapando_velocidad_minima_puntuable = false;
  bool derrapando_derecha = false;
  bool sobre_suelo = false;
  bool saltando = false;
  float altura_minima_saltando = 3;  // m above the ground below
  float velocidad_angular_coche = 0;  // rad/s
  float suma_angulo_piruetas = 0;
  int numero_piruetas = 0;

  // Resource path of the effects bundle (smoke, trail, sparks) put on the car at creation.
  std::string prefab_efectos;
  platform::SceneObject* efectos = nullptr;
  platform::SceneObject* objeto_particulas_derrape = nullptr;
  platform::SceneObject* objeto_estela_ruedas_tierra = nullptr;
  platform::SceneObject* chispas_impacto = nullptr;
  platform::SceneObject* fuego_escape = nullptr;
  platform::SceneObject* luces_marcha_atras = nullptr;
  platform::SceneObject* luces_frenos = nullptr;

  ParametrosCoche* script_parametros_coche = nullptr;
  ControlCochePlayer* script_control_coche_player = nullptr;
  platform::RigidBody* rigidbody_car = nullptr;
  Colisionador* script_colisionador = nullptr;                    // set on the car template
  ControlSonidosPlayer* script_control_sonidos_player = nullptr;  // set on the car template

  bool GetDerrapandoVelocidadMinimaPuntuable() const { return derrapando_velocidad_minima_puntuable; }
  bool GetSaltando() const { return saltando; }
  bool GetSobreSuelo() const { return sobre_suelo; }
  bool GetDerrapandoDerecha() const { return derrapando_derecha; }
  platform::SceneObject* GetChispasImpacto() const { return chispas_impacto; }

  // Height of the car's origin over the first collider straight below it (within 1000 m);
  // 0 when there is none.
  float GetAlturaDesdeSuelo() const;
  // Integrates the spin once more and returns the whole turns counted so far; the caller
  // decides how often by how often it calls.
  int NumeroPiruetas();
  void ResetearDatosPiruetas();
  // A short exhaust flame, shown on every gear change.
  void FuegoEscape();
  void LucesTraseras(bool activar_luz_marcha_atras, bool activar_luz_frenos);

  // The per-frame steps, in the order OnUpdate runs them.
  void ComprobarContactoSuperficie();
  void EfectosSuperficies();
  void EfectosParticulasDerrape();

  void OnCreate() override;
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnUpdate() override;

 private:
  platform::Sequence DesactivarFuegoEscape(float t);
  void EstelaRuedasTierra();
  float VelocidadCoche() const;
};
