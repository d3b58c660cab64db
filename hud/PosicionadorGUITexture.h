// Live-layout tool for a screen image: while enabled it applies its own fields by the
// placement rule every frame and copies them into the image's ParametrosGUITexture. The
// parameter component switches it off at creation, so it never acts during play.
#pragma once

#include "platform/overlay/ScreenImage.h"
#include "platform/scene/Component.h"

class ParametrosGUITexture;

class PosicionadorGUITexture : public platform::Component {
 public:
  float posicion_x = 0;
  float posicion_y = 0;
  float escala_x = 0;
  float escala_y = 0;
  int posicion_z = 0;
  ParametrosGUITexture* script_parametros_gui_texture = nullptr;
  platform::ScreenImage* este_guitexture = nullptr;

  void OnUpdate() override;
};
