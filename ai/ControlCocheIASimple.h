// A city traffic car: not a physics car but moved directly, at a constant speed, along a
// looped route of waypoints, turning smoothly toward the next one and keeping its height.
// A hit from the player stops it for five seconds. Near the player its wheels spin; far
// from it the body is hidden. The player's collision code may stop it by the message
// "SetParar" without knowing this class.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Sequence.h"
#include "vehicle/Colisionador.h"

namespace platform {
class SceneObject;
}

class Waypoint;

class ControlCocheIASimple : public platform::Component {
 public:
  static constexpr const char* kMensajeParar = Colisionador::kMensajeParar;
  static constexpr float kAltura = 0.45f;
  static constexpr double kTiempoParado = 5;
  static constexpr float kDistanciaGiroRuedas = 20;
  static constexpr float kDistanciaMostrarMesh = 200;
  static constexpr float kGiroRuedas = 1000;  // degrees per second

  float distancia_minima_punto = 5;
  platform::Handle<Waypoint> active_waypoint;
  float distancia_al_player = 0;  // with no player the car counts as far from it
  platform::Handle<platform::SceneObject> player;
  float velocidad_rotacion_actual = 2;
  float velocidad = 5;
  bool parar = false;
  platform::SceneObject* ruedas_delanteras = nullptr;
  platform::SceneObject* ruedas_traseras = nullptr;
  platform::SceneObject* mesh = nullptr;

  void SetWaypointActivo(Waypoint* wp);
  // Stops the car for kTiempoParado seconds; of several hits the first to end releases it.
  void SetParar();
  void MoverseHacia(platform::Vector3 position);
  void ReestablecerMovimiento() { parar = false; }
  void GiroRuedas();

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  platform::Sequence Parar();
};
