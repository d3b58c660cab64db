// A racing AI car's visual state: whether all four wheels are down (its blob shadow shows
// only then), drift smoke while a rear wheel slides sideways, and no tyre grip for as long
// as a crash stuns the car.
#pragma once

#include <string>

#include "platform/physics/WheelCollider.h"
#include "platform/scene/Component.h"

namespace platform {
class RigidBody;
class SceneObject;
}  // namespace platform

class ColisionadorIA;
class ParametrosCocheIA;

class EfectosCocheIA : public platform::Component {
 public:
  platform::WheelCollider* rueda_delantera_izquierda = nullptr;
  platform::WheelCollider* rueda_delantera_derecha = nullptr;
  platform::WheelCollider* rueda_trasera_izquierda = nullptr;
  platform::WheelCollider* rueda_trasera_derecha = nullptr;
  platform::WheelHit ground_hit_rueda_delantera_izquierda;
  platform::WheelHit ground_hit_rueda_delantera_derecha;
  platform::WheelHit ground_hit_rueda_trasera_izquierda;
  platform::WheelHit ground_hit_rueda_trasera_derecha;
  // Grip last sent to ParametrosCocheIA: 0 normal, 1 the crash's no grip.
  int estado_parametros_wheel_colider_actual = 0;
  platform::SceneObject* particulas_derrape = nullptr;  // set on the car template
  bool derrapando = false;
  bool sobre_suelo = false;
  platform::RigidBody* rigidbody_car = nullptr;
  platform::SceneObject* player = nullptr;
  platform::SceneObject* shadow = nullptr;                  // set on the car template
  ColisionadorIA* script_colisionador_ia = nullptr;        // set on the car template
  ParametrosCocheIA* script_parametros_coche_ia = nullptr;  // set on the car template

  bool GetSobreSuelo() const { return sobre_suelo; }
  void ComprobarContactoSuperficie();
  void EfectosParticulasDerrape();

  void OnStart() override;
  void OnUpdate() override;

 private:
  void AgarreImpacto();
};
