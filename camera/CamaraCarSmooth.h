// A simpler follow camera kept beside the chase camera: it turns toward the car's heading
// the faster the wider the gap, and sits a fixed height above and distance behind the car.
#pragma once

#include "platform/scene/Component.h"

namespace platform {
class Transform;
}  // namespace platform

class CamaraCarSmooth : public platform::Component {
 public:
  platform::Transform* target = nullptr;  // the car tagged "Player", found at start
  float distancia = 0;                    // m, from the scene
  float altura = 0;                       // m, from the scene
  float smooth_rotacion = 0;              // from the scene
  float diferencia_angulos_camara_target = 0;  // degrees, last frame
  float aux = 0;                               // blend factor of the last frame, before clamping
  float velocidad_rigidbody_target = 0;        // m/s

  void OnStart() override;
  void OnPhysicsStep() override;
  void OnLateUpdate() override;
};
