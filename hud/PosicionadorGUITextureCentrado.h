// Centres its object's image vertically on the screen, once, at creation (after the
// image's own placement on the same object).
#pragma once

#include "platform/overlay/ScreenImage.h"
#include "platform/scene/Component.h"

class PosicionadorGUITextureCentrado : public platform::Component {
 public:
  platform::ScreenImage* este_guitexture = nullptr;  // own image

  void OnCreate() override;
};
