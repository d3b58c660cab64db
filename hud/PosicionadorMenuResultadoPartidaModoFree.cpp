#include "hud/PosicionadorMenuResultadoPartidaModoFree.h"

#include "platform/input/Screen.h"
#include "platform/overlay/ScreenImage.h"

using platform::Rect;

namespace {

constexpr float kHueco = 0.08f;           // of the first row's height
constexpr float kHuecosCabecera = 8;      // between the heading and the second row

}  // namespace

float PosicionadorMenuResultadoPartidaModoFree::Hueco() const {
  if (array_fondos_listado.empty() || !array_fondos_listado[0]) return 0;
  return kHueco * array_fondos_listado[0]->pixel_inset.height;
}

// Each row reads the place the row above has just been given.
void PosicionadorMenuResultadoPartidaModoFree::OnCreate() {
  if (!fondo_panel) return;
  Rect& panel = fondo_panel->pixel_inset;
  panel.y = (static_cast<float>(platform::Screen::Height()) - panel.height) * 0.5f;
  if (fondo_barra_superior) panel.y -= fondo_barra_superior->pixel_inset.height * 0.5f;
  const float g = Hueco();
  const Rect* anterior = nullptr;
  for (size_t k = 0; k < array_fondos_listado.size(); ++k) {
    if (!array_fondos_listado[k]) return;
    Rect& fila = array_fondos_listado[k]->pixel_inset;
    if (!anterior) {
      fila.y = panel.y + panel.height - fila.height;
    } else {
      fila.y = anterior->y - ((k == 1 ? kHuecosCabecera : 1) * g + fila.height);
    }
    anterior = &fila;
  }
}
