// Live-layout tool for a screen text: while enabled it applies its own fields by the
// placement rule every frame (anchoring the text at the lower-left corner with depth
// posicion_z) and copies them into the text's ParametrosGUIText. The parameter component
// switches it off at creation, so it never acts during play.
#pragma once

#include "platform/overlay/ScreenText.h"
#include "platform/scene/Component.h"

class ParametrosGUIText;

class PosicionadorGUIText : public platform::Component {
 public:
  float posicion_x = 0;
  float posicion_y = 0;
  float size_fuente = 0;
  ParametrosGUIText* script_parametros_gui_text = nullptr;
  int posicion_z = 0;
  platform::ScreenText* este_guitext = nullptr;

  void OnUpdate() override;
};
