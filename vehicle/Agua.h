// A water volume: the player's car that falls in is put back at its last safe pose at once
// (an opponent puts itself back on its route).
// Goes on a trigger collider's object.
#pragma once

#include "platform/scene/Component.h"

namespace platform {
class Collider;
}

class SistemaVoltearCoche;

class Agua : public platform::Component {
 public:
  SistemaVoltearCoche* script_voltear_coche = nullptr;  // on the scene object "GameLogic"

  void OnStart() override;
  void OnTriggerEnter(platform::Collider& other) override;
};
