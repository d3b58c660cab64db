/*
 * Places each button by its index against one edge of the panel and gives its caption the same y.
 */
#include "hud/PosicionadorMenuGruposDesafios.h"

#include "platform/overlay/ScreenImage.h"

namespace {

constexpr float kMargen = 0.05f;  // of the first button's height
constexpr size_t kBotonesFilaInferior = 2;

}  // namespace

void PosicionadorMenuGruposDesafios::OnCreate() {
  if (!fondo_central || array_botones.empty() || !array_botones[0]) return;
  const platform::Rect& central = fondo_central->pixel_inset;
  const float margen = kMargen * array_botones[0]->pixel_inset.height;
  for (size_t i = 0; i < array_botones.size(); ++i) {
    if (!array_botones[i]) continue;
    platform::Rect& boton = array_botones[i]->pixel_inset;
    // With a panel from 100 to 700 and buttons 200 tall, margen is 10: buttons 0 and 1 get y =
    // 110, the rest 490.
    boton.y = i < kBotonesFilaInferior ? central.y + margen : central.y + central.height - boton.height - margen;
    if (i < array_fondos_texto.size() && array_fondos_texto[i]) array_fondos_texto[i]->pixel_inset.y = boton.y;
  }
}
