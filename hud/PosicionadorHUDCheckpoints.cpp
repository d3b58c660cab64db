/*
 * Takes the lower of two y values for the label's background.
 */
#include "hud/PosicionadorHUDCheckpoints.h"

#include <algorithm>

#include "platform/input/Screen.h"
#include "platform/overlay/ScreenImage.h"

namespace {

constexpr float kFilasDesdeArriba = 3;  // the row sits three label heights down

}  // namespace

void PosicionadorHUDCheckpoints::OnCreate() {
  if (!fondo_guitext_indicador_distancia) return;
  platform::Rect& fondo = fondo_guitext_indicador_distancia->pixel_inset;
  // With a screen height of 1000, a label of 40 and techo at 900 this is min(880, 860) = 860; an
  // infinite techo leaves the first term.
  fondo.y = std::min(static_cast<float>(platform::Screen::Height()) - kFilasDesdeArriba * fondo.height,
                     techo - fondo.height);
}
