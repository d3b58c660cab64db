// A racing AI car's crash handling: a hard hit stuns the car for a moment (its driver cuts
// the motor, its effects take the tyre grip away). Another AI car's hit is seen here; the
// player's car hands its own hits on by the message kMensajeImpacto, with the stun's length.
#pragma once

#include "platform/physics/Collision.h"
#include "platform/scene/Component.h"
#include "platform/scene/Sequence.h"
#include "vehicle/Colisionador.h"

namespace platform {
class RigidBody;
}

class ColisionadorIA : public platform::Component {
 public:
  static constexpr const char* kMensajeImpacto = Colisionador::kMensajeImpactoIA;

  platform::RigidBody* rigidbody_ia = nullptr;
  bool impactando = false;

  bool GetImpactando() const { return impactando; }
  // Stuns the car for `t` seconds unless it is stunned already; `es_ia` says who hit it.
  platform::Sequence EstablecerParametrosImpactoIA(float t, bool es_ia);

  void OnCreate() override;
  void OnCollisionEnter(const platform::Collision& collision) override;
};
