// The carousel's page indicators in a row just above the bottom edge of any screen. Acts
// once at creation, after the indicators' own placement.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace platform {
class ScreenImage;
}

class PosicionadorIndicadoresCarousel : public platform::Component {
 public:
  static constexpr float kAltura = 0.03f;  // of the screen's height

  std::vector<platform::ScreenImage*> array_indicadores;

  void OnCreate() override;
};
