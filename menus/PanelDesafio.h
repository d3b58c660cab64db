// One challenge's panel on the challenge carousel: it hands out the panel's three star
// slots, first to third, for the screen to show the stars earned.
#pragma once

#include <array>

#include "platform/scene/Component.h"

namespace platform {
class ScreenImage;
}

class PanelDesafio : public platform::Component {
 public:
  std::array<platform::ScreenImage*, 3> estrellas{};

  const std::array<platform::ScreenImage*, 3>& GetEstrellasDesafio() const { return estrellas; }
};
