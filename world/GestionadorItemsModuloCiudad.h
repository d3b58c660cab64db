// Scatters pick-ups over a module's pick-up points when the module starts: at each point a
// token with probability 1/20, credits with 9/20, nothing otherwise, drawn anew every time
// the scene is loaded.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {
class Transform;
}

class GestionadorItemsModuloCiudad : public platform::Component {
 public:
  std::vector<platform::Transform*> array_puntos;  // the module's pick-up points
  std::string prefab_item_creditos;                // resource paths of the pick-up templates
  std::string prefab_item_fichas;

  void ActivarItems();

  void OnStart() override;
};
