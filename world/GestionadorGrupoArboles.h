// A level-building aid that groups the tree positioners of an area; off in the game.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

class PosicionadorAlturaArbolEditor;

class GestionadorGrupoArboles : public platform::Component {
 public:
  std::vector<PosicionadorAlturaArbolEditor*> array_script_posicionador_arbol;

  void OnCreate() override;
};
