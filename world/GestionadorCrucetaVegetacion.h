// A level-building aid that groups the plant positioners of an area; off in the game.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

class PosicionadorAlturaCrucetaVegetacion;

class GestionadorCrucetaVegetacion : public platform::Component {
 public:
  std::vector<PosicionadorAlturaCrucetaVegetacion*> array_script_posicionador_cruceta_vegetacion;

  void OnCreate() override;
};
