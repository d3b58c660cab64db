// The race HUD's vertical layout: stacks the speed, money and pick-up panels down from
// the top edge and the score pop-ups down from the first one, with gaps of a tenth of the
// speed panel's height, and lines the pause, camera and flip buttons up with the speed
// panel. Acts once at creation, so its object must be made after the elements it moves
// (their own placement runs first).
#pragma once

#include <array>

#include "platform/scene/Component.h"

namespace platform {
class ScreenImage;
class ScreenText;
}  // namespace platform

class PosicionadorHUDEscenaJuego : public platform::Component {
 public:
  platform::ScreenImage* fondo_velocidad = nullptr;
  platform::ScreenImage* fondo_dinero = nullptr;
  platform::ScreenImage* fondo_items = nullptr;
  platform::ScreenImage* fondo_boton_pausa = nullptr;
  platform::ScreenImage* fondo_boton_camara = nullptr;
  platform::ScreenImage* fondo_boton_voltear = nullptr;
  // Drift, jump and flip; the first keeps the place its own parameters give it.
  std::array<platform::ScreenImage*, 3> array_fondos_hud_puntuaciones{};
  platform::ScreenText* guitext_marcha = nullptr;
  float separacion = 0;  // px, stored at creation

  void OnCreate() override;

 private:
  void ApilarPaneles();
  void ApilarPuntuaciones();
  void AlinearBotones();
};
