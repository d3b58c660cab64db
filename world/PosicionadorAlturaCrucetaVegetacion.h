// A level-building aid: drops a crossed-plane plant onto the ground tagged "Terreno" below it
// and leans it with the slope. Switches itself off in the game.
#pragma once

#include "platform/scene/Component.h"

class PosicionadorAlturaCrucetaVegetacion : public platform::Component {
 public:
  bool lado_1 = false;

  // As PosicionadorAlturaArbolEditor::PosicionarArbol, then turns the object so its up axis
  // matches the ground normal at the hit.
  void PosicionarCruceta();

  void OnCreate() override;
};
