// Reacts to the player car's collisions: a hard hit on a wall or a racing AI car puts the
// car into a one-second impact state (EfectosCoche then takes away all tyre grip so the car
// slides), and every hit that counts sounds and shows sparks at the contact point.
#pragma once

#include "platform/physics/Collision.h"
#include "platform/scene/Component.h"
#include "platform/scene/Sequence.h"

namespace platform {
class RigidBody;
}

class ControlSonidosPlayer;
class EfectosCoche;

class Colisionador : public platform::Component {
 public:
  // How a hit is handed on to the other car, which answers these messages: a racing AI car
  // is stunned for the seconds given, a traffic car stops.
  static constexpr const char* kMensajeImpactoIA = "EstablecerParametrosImpactoIA";
  static constexpr const char* kMensajeParar = "SetParar";
  static constexpr float kImpactoIA = 1.5f;

  bool impactando = false;
  platform::RigidBody* rigidbody_player = nullptr;
  ControlSonidosPlayer* script_control_sonidos_player = nullptr;  // set on the car template
  EfectosCoche* script_efectos_coche = nullptr;  // set on the car template; owns the sparks

  bool GetImpactando() const { return impactando; }
  // Decides, from what was hit and how hard, whether the car enters the impact state for
  // `t` seconds or only shows sparks.
  platform::Sequence EstablecerParametrosImpacto(float t, platform::Collision col);
  platform::Sequence ActivarParticulasImpacto(platform::Collision col);

  void OnCreate() override;
  void OnCollisionEnter(const platform::Collision& collision) override;
};
