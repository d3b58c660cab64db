// A counter of the menus' top bar (credits or tokens): shows its balance grouped in
// threes from creation, and a new balance with a zoom of the text so that the change
// is noticed.
#pragma once

#include <cstdint>

#include "platform/scene/Component.h"

namespace platform {
class ScreenText;
}
class HUDEfectoZoomGUIText;

class ContadorMenu : public platform::Component {
 public:
  platform::ScreenText* guitext = nullptr;
  HUDEfectoZoomGUIText* script_efecto_zoom = nullptr;

  void OnCreate() override;

 protected:
  virtual int32_t Saldo() const = 0;
  void Actualizar(int32_t valor);
};
