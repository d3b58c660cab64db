// A wheel of a car on show in the showroom: each physics step it sits where its physics
// wheel puts the tyre on the floor, or hangs at full travel when no floor is in reach.
#pragma once

#include "platform/math/Math.h"
#include "platform/physics/RaycastHit.h"
#include "platform/scene/Component.h"

namespace platform {
class WheelCollider;
}  // namespace platform

class RuedaCochesExposicion : public platform::Component {
 public:
  platform::WheelCollider* wheel_collider_rueda = nullptr;  // set on the scene object
  platform::Vector3 centro_collider_rueda{0};               // world, this step
  platform::RaycastHit hit;                                 // the floor last found

  void OnPhysicsStep() override;
};
