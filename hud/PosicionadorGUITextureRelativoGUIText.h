// Centres its object's image vertically on a text's anchor line. Runs before the first
// frame, when every element of the scene has been placed.
#pragma once

#include "platform/overlay/ScreenImage.h"
#include "platform/overlay/ScreenText.h"
#include "platform/scene/Component.h"

class PosicionadorGUITextureRelativoGUIText : public platform::Component {
 public:
  platform::ScreenText* guitext = nullptr;
  platform::ScreenImage* este_guitexture = nullptr;  // own image

  void OnStart() override;
};
