/*
 * Writes only y values, working down from the screen's top to the panel, then up through the bars;
 * one null bar leaves everything where it was.
 */
#include "hud/PosicionadorBarrasEstadoCoche.h"

#include "platform/input/Screen.h"
#include "platform/overlay/ScreenImage.h"

namespace {

// Shares of the first bar background's height.
constexpr float kMargenInferior = 0.8f;
constexpr float kPasoBarras = 1.6f;

}  // namespace

void PosicionadorBarrasEstadoCoche::OnCreate() {
  if (!fondo) return;
  for (const platform::ScreenImage* barra : fondo_barras) {
    if (!barra) return;
  }
  const float alto_barra_superior = fondo_barra_superior ? fondo_barra_superior->pixel_inset.height : 0;
  platform::Rect& panel = fondo->pixel_inset;
  panel.y = static_cast<float>(platform::Screen::Height()) - panel.height - alto_barra_superior;
  const float h0 = fondo_barras[0]->pixel_inset.height;
  fondo_barras[0]->pixel_inset.y = panel.y + kMargenInferior * h0;
  // The step keeps using the first bar's height: with h0 = 20 and panel.y = 500 the bars land at
  // 516, 548, 580 and 612.
  for (size_t k = 1; k < fondo_barras.size(); ++k) {
    fondo_barras[k]->pixel_inset.y = fondo_barras[k - 1]->pixel_inset.y + kPasoBarras * h0;
  }
}
