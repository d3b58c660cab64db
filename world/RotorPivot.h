// Turns this object around another object's position about the world's vertical axis, at a
// steady rate: a crane jib, a rotor.
#pragma once

#include "platform/scene/Component.h"

namespace platform {
class SceneObject;
}

class RotorPivot : public platform::Component {
 public:
  platform::SceneObject* pivot = nullptr;
  float velocidad_rotacion = 0;  // degrees per second

  void OnUpdate() override;
};
