/*
 * Subtracts the bar's own height from the screen's, since y is the bar's lower edge.
 */
#include "hud/PosicionadorBarraSuperiorMenus.h"

#include "platform/input/Screen.h"
#include "platform/overlay/ScreenImage.h"

void PosicionadorBarraSuperiorMenus::CorregirSituacionElementos() {
  if (!fondo_barra) return;
  fondo_barra->pixel_inset.y = static_cast<float>(platform::Screen::Height()) - fondo_barra->pixel_inset.height;
}
