// The next checkpoint on the minimap: a marker over the gate to take, on the minimap's own
// layer, moved on as the course shows its next gate and gone once the course is done (or
// where there is no course, as in a free drive).
#pragma once

#include "platform/scene/Component.h"

namespace platform {
class MeshRenderer;
}  // namespace platform

class GestionCheckPoints;

class MarcadorCheckpointMiniMapa : public platform::Component {
 public:
  float altura = 0;  // m: the marker's height, over the map's plate
  GestionCheckPoints* script_gestion_checkpoints = nullptr;  // of "GestionCheckPointsRecorrido"
  platform::MeshRenderer* dibujo = nullptr;                  // the renderer on this object

  void OnStart() override;
  // After the frame's hooks, so a gate passed this frame moves the marker at once.
  void OnLateUpdate() override;
};
