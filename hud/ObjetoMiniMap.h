// A marker for the minimap: follows a named scene object's ground position and heading
// every frame, keeping its own height, pitch and roll, as the map camera does.
#pragma once

#include <string>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class SceneObject;
}

class ObjetoMiniMap : public platform::Component {
 public:
  std::string NombreObjetivo;
  platform::Handle<platform::SceneObject> Target;
  bool SeguirObjetivo = false;

  void OnStart() override;
  void OnUpdate() override;

 private:
  void Seguir();

  platform::Quaternion inclinacion_ = platform::math::Identity();
};
