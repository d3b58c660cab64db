// The chase camera of a race ("CamaraExterior"): stays behind and above the player's car,
// eases its height and heading toward the car's, backs away further the faster the car
// goes, and looks at a point mounted on the car ("ObjetivoCamaraPlayer"). Other components
// tune it only through the setters; clearing the target freezes it where it is.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "vehicle/CamaraPersecucion.h"

namespace platform {
class RigidBody;
class Transform;
}  // namespace platform

class EfectosCoche;

class CarSmoothFollow : public platform::Component, public CamaraPersecucion {
 public:
  platform::Transform* target = nullptr;
  float distancia = 0;                // m behind the target, before speed
  float altura = 0;                   // m above the target
  float smooth_altura = 0;            // 1/s, from the scene
  float smooth_rotacion = 0;          // s, written each physics step by the car's controller
  float smooth_distancia = 0;         // s, from the scene
  float multiplicador_distancia = 0;  // m of extra distance per m/s; the nitro switches it
  bool activar_giro_camara_derape = false;  // swing the view toward a scoring drift; from the scene

  float distancia_modificable_por_velocidad = 0;
  float distancia_modificable_por_velocidad_valida = 0;
  platform::Vector3 posicion_objetivo{0};
  float angulo_objetivo = 0;  // degrees
  float altura_objetivo = 0;  // m, absolute
  float angulo_actual = 0;    // degrees
  float altura_actual = 0;    // m, absolute
  float y_velocity = 0;
  float z_velocity = 0;

  platform::RigidBody* rigidbody_target = nullptr;
  float velocidad_rigidbody = 0;  // m/s
  bool haciendo_piruetas = false;
  EfectosCoche* script_efectos_coche_player = nullptr;

  void SetAltura(float a) { altura = a; }
  void SetDistancia(float d) { distancia = d; }
  void SetTarget(platform::Transform* t) { target = t; }
  void SetSmoothRotacion(float s) override { smooth_rotacion = s; }
  void SetHaciendoPiruetas(bool b) override { haciendo_piruetas = b; }
  void SetMultiplicadorDistanciaCamara(float n) override { multiplicador_distancia = n; }

  void OnStart() override;
  void OnPhysicsStep() override;
  void OnLateUpdate() override;

 private:
  // Clears the references whose objects have been destroyed, so a car destroyed while
  // the camera lives is never read again; a reference set anew is watched from then on.
  void OlvidarObjetivosDestruidos();
  void GiroDerrape(float dt);
  void SeguirRumbo(float dt);
  void SuavizarDistancia(float dt);

  float angulo_giro_derrape_ = 0;  // degrees of drift swing added to the car's heading
  platform::Transform* target_vigilado_ = nullptr;
  platform::Handle<platform::SceneObject> target_vivo_;
  platform::RigidBody* rigidbody_vigilado_ = nullptr;
  platform::Handle<platform::RigidBody> rigidbody_vivo_;
  EfectosCoche* efectos_vigilado_ = nullptr;
  platform::Handle<EfectosCoche> efectos_vivo_;
};
