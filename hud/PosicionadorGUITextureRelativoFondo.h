// Centres its object's image vertically on a background image, once, at creation; the
// background's object must have been created (and placed) first.
#pragma once

#include "platform/overlay/ScreenImage.h"
#include "platform/scene/Component.h"

class PosicionadorGUITextureRelativoFondo : public platform::Component {
 public:
  platform::ScreenImage* fondo_guitexture = nullptr;
  platform::ScreenImage* este_guitexture = nullptr;  // own image

  void OnCreate() override;
};
