// The checkpoint course of a race, on "GestionCheckPointsRecorrido": instantiates one
// checkpoint per placement point, in course order, as its children, and shows only the next
// one to take, so the course can only be driven in order. The last is labelled "FINISH".
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class SceneObject;
class Transform;
}  // namespace platform

class GestionCheckPoints : public platform::Component {
 public:
  std::vector<platform::SceneObject*> array_check_points;  // in course order
  // Set on the scene object: where each checkpoint stands, in course order.
  std::vector<platform::Transform*> puntos_intsanciar_checkpoints;
  std::string prefab_checkpoint;         // template path: time trial (and any mode but versus)
  std::string prefab_checkpoint_versus;  // template path: race against the AI cars
  int contador = 0;                      // index of the checkpoint shown
  platform::Handle<platform::SceneObject> hud_checkpoint;  // "IndicadoresCheckpoints"
  float longitud_recorrido = 0;  // metres along the roads, start to finish, as the course was laid out

  const std::vector<platform::SceneObject*>& GetCheckPoints() const { return array_check_points; }
  int GetNumeroCheckPoints() const { return static_cast<int>(array_check_points.size()); }
  void ActivarSiguienteCheckPoint();
  void DesactivarHUDCheckpoint();

  void OnCreate() override;
};
