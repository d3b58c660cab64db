// The distance switch of a traffic block: once a second it switches the block on while the
// player is within kDistanciaActivacion of it, and off beyond. It sits outside the block,
// so it keeps watching while the block is off.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class SceneObject;
}

class BloqueIA;

class GestionIA : public platform::Component {
 public:
  static constexpr float kDistanciaActivacion = 600;
  static constexpr double kPeriodo = 1;

  platform::SceneObject* bloque_ia_ciudad = nullptr;
  BloqueIA* script_bloque_ia_ciudad = nullptr;
  double tiempo = 0;
  platform::Handle<platform::SceneObject> player;

  void OnStart() override;
  void OnUpdate() override;
};
