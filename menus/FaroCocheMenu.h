// A headlight flare of the car on show: it keeps facing its target, and its mesh tips as
// the menu camera swings round, so the glare grows and fades with the point of view.
#pragma once

#include "platform/scene/Component.h"

namespace platform {
class SceneObject;
class Transform;
}  // namespace platform

class FaroCocheMenu : public platform::Component {
 public:
  // Set on the scene object.
  platform::Transform* objetivo = nullptr;             // what the flare faces
  platform::Transform* reflejo = nullptr;              // the flare
  platform::Transform* mesh_reflejo = nullptr;         // the flare's mesh
  platform::SceneObject* contenedor_camara = nullptr;  // holds the menu camera

  void OnUpdate() override;
};
