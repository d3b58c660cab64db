// Turns the menu camera's container slowly round the vertical, so the showroom and the menu
// backdrops are seen from all sides while the player reads the screen.
#pragma once

#include "platform/scene/Component.h"

class GiroCamaraMenu : public platform::Component {
 public:
  float velocidad_giro = 0;  // degrees per second about world +y; from the scene

  void OnUpdate() override;
};
