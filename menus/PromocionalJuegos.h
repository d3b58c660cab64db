// The promotion button: opens a web page (the developer's other games) once the screen is
// let go after a touch that began on it.
#pragma once

#include <string>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace platform {
class ScreenImage;
}

class PromocionalJuegos : public platform::Component {
 public:
  bool boton_promocional_pulsado = false;
  platform::ScreenImage* boton_promocional = nullptr;
  std::string link_android;  // the page the button opens, set on the scene object
  std::string link_ios;      // kept for the scene data; a desktop build has one page
  platform::Vector2 input_position{0};

  void OnUpdate() override;
};
