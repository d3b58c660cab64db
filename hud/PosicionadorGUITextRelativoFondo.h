// Puts its object's text on the middle line of a background image (x unchanged). Runs
// before the first frame, when every element of the scene has been placed.
#pragma once

#include "platform/overlay/ScreenImage.h"
#include "platform/scene/Component.h"

class PosicionadorGUITextRelativoFondo : public platform::Component {
 public:
  platform::ScreenImage* fondo_guitexture = nullptr;

  void OnStart() override;
};
