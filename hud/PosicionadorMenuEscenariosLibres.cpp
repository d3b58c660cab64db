/*
 * Walks the buttons by index, picks the panel's upper or lower edge for each, and copies the
 * resulting y to the caption at the same index.
 */
#include "hud/PosicionadorMenuEscenariosLibres.h"

#include "platform/overlay/ScreenImage.h"

namespace {

constexpr size_t kBotonesFilaSuperior = 3;
constexpr float kHueco = 0.05f;  // of the first button's height, between a row and the panel's edge

}  // namespace

void PosicionadorMenuEscenariosLibres::OnCreate() {
  if (!fondo_central || array_botones.empty() || !array_botones[0]) return;
  const platform::Rect& central = fondo_central->pixel_inset;
  const float hueco = kHueco * array_botones[0]->pixel_inset.height;
  for (size_t i = 0; i < array_botones.size(); ++i) {
    platform::ScreenImage* boton = array_botones[i];
    if (!boton) continue;
    platform::Rect& r = boton->pixel_inset;
    // The upper row subtracts each button's own height, so the top edges line up even when heights
    // differ.
    r.y = i < kBotonesFilaSuperior ? central.YMax() - r.height - hueco : central.y + hueco;
    if (i < array_fondos_texto.size() && array_fondos_texto[i]) array_fondos_texto[i]->pixel_inset.y = r.y;
  }
}
