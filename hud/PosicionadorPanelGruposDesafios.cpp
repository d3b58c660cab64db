/*
 * Sets the lock's y from the button's top edge, then nudges it by 2% of its own width on both
 * axes.
 */
#include "hud/PosicionadorPanelGruposDesafios.h"

#include "platform/overlay/ScreenImage.h"

namespace {

constexpr float kCorreccion = 0.02f;  // of the lock's width

}  // namespace

void PosicionadorPanelGruposDesafios::OnCreate() {
  if (!fondo_panel || !fondo_candado) return;
  const platform::Rect& panel = fondo_panel->pixel_inset;
  fondo_candado->pixel_inset.y = panel.y + panel.height - fondo_candado->pixel_inset.height;
  // The nudges must follow the y assignment, which would undo the upward one, and they add up if
  // called again.
  CorreccionEsquinaCandados_X();
  CorreccionEsquinaCandados_Y();
}

void PosicionadorPanelGruposDesafios::CorreccionEsquinaCandados_X() {
  if (fondo_candado) fondo_candado->pixel_inset.x += kCorreccion * fondo_candado->pixel_inset.width;
}

void PosicionadorPanelGruposDesafios::CorreccionEsquinaCandados_Y() {
  if (fondo_candado) fondo_candado->pixel_inset.y += kCorreccion * fondo_candado->pixel_inset.width;
}
