/*
 * Lets the free-drive layout place the rows, then takes the y of stars and hollows from the last
 * row.
 */
#include "hud/PosicionadorMenuResultadoPartida.h"

#include "platform/overlay/ScreenImage.h"

namespace {

constexpr float kHuecosEstrellas = 12;  // row gaps between the last row and the stars

}  // namespace

void PosicionadorMenuResultadoPartida::OnCreate() {
  PosicionadorMenuResultadoPartidaModoFree::OnCreate();
  if (array_fondos_listado.empty() || !array_fondos_listado.back()) return;
  const float ultima = array_fondos_listado.back()->pixel_inset.y;
  const float g = Hueco();
  for (size_t j = 0; j < estrellas.size(); ++j) {
    if (!estrellas[j]) continue;
    platform::Rect& estrella = estrellas[j]->pixel_inset;
    // y is the bottom edge: last row at 100, star 50 high and g 2 give 100 - 50 - 24 = 26.
    estrella.y = ultima - estrella.height - kHuecosEstrellas * g;
    if (huecos_estrellas[j]) huecos_estrellas[j]->pixel_inset.y = estrella.y;
  }
}
