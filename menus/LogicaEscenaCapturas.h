// The showcase: a scene opened directly, for taking pictures of a car. Before the first
// frame it places the selected class and car at "PuntoInstanciarPlayer" from the same
// templates as the race; a pair outside the catalogue shows the car set on its object.
// It has no buttons; pictures are taken with the capture key (TakeScreenshot).
#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace platform {
class SceneObject;
}

class LogicaEscenaCapturas : public platform::Component {
 public:
  platform::SceneObject* punto_instanciar_player = nullptr;  // "PuntoInstanciarPlayer"
  std::string prefab_coche_player;                           // resource path, set on the object
  platform::SceneObject* coche_player = nullptr;             // the car placed

  void OnStart() override;
  // The template of the selected class and car; a pair outside the catalogue leaves the
  // template as it was.
  void EstablecerCoche();
};
