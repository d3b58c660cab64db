// A traffic block: before its first frame it fills each of its spawn points with a traffic
// car of a template chosen at random, which starts by driving to the spawn point itself
// (every spawn point is a waypoint of a looped route).
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {
class SceneObject;
class Transform;
}  // namespace platform

class ControlCocheIASimple;

class BloqueIA : public platform::Component {
 public:
  std::vector<platform::SceneObject*> array_coches_ia;
  std::vector<ControlCocheIASimple*> array_scripts_coches_ia;  // same index as the cars
  std::vector<platform::Transform*> array_puntos_instanciar_coches_ia;
  std::vector<std::string> array_prefab_coches_ia;  // template resource paths
  platform::Transform* contenedor_coches_ia = nullptr;

  platform::SceneObject* GetCocheIA(int indice) const;
  int GetNumeroCochesIA() const { return static_cast<int>(array_coches_ia.size()); }

  void OnStart() override;

 private:
  void InstanciarCoche(size_t indice);
};
