// A level-building aid: drops a tree onto the ground tagged "Terreno" below it. Switches
// itself off in the game; content code may call PosicionarArbol while it builds a scene.
#pragma once

#include "platform/scene/Component.h"

namespace platform {
class SceneObject;
}

class PosicionadorAlturaArbolEditor : public platform::Component {
 public:
  platform::SceneObject* sombra_arbol = nullptr;

  // A ray straight down from (x, 200, z) over 1000 m: on "Terreno", the local height becomes
  // the hit's height (local x and z kept).
  void PosicionarArbol();

  void OnCreate() override;
};
