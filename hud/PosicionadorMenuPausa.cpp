#include "hud/PosicionadorMenuPausa.h"

#include "platform/overlay/ScreenImage.h"

using platform::Rect;

namespace {

constexpr float kSeparacion = 0.1f;        // of the first scheme button's height
constexpr float kSeparacionesTitulo = 3;  // between the scheme buttons and the first caption

}  // namespace

// Each row reads the places the rows above it have just written.
void PosicionadorMenuPausa::OnCreate() {
  platform::ScreenImage* control_0 = fondo_botones_control[0];
  platform::ScreenImage* control_1 = fondo_botones_control[1];
  if (!control_0 || !fondo_central_menu || !fondo_posicionador_guitext_0 || !fondo_sensibilidad_control) return;
  separacion = kSeparacion * control_0->pixel_inset.height;
  const Rect& central = fondo_central_menu->pixel_inset;
  Rect& c0 = control_0->pixel_inset;
  c0.y = central.y + central.height - c0.height;
  if (control_1) control_1->pixel_inset.y = c0.y;
  Rect& titulo_0 = fondo_posicionador_guitext_0->pixel_inset;
  titulo_0.y = c0.y - titulo_0.height - kSeparacionesTitulo * separacion;
  Rect& direccion = fondo_sensibilidad_control->pixel_inset;
  direccion.y = titulo_0.y - direccion.height;
  if (!fondo_posicionador_guitext_1) return;
  Rect& titulo_1 = fondo_posicionador_guitext_1->pixel_inset;
  titulo_1.y = direccion.y - titulo_1.height - separacion;
  // The brake row is as tall as the steering row, whatever its own height.
  if (fondo_sensibilidad_frenos) fondo_sensibilidad_frenos->pixel_inset.y = titulo_1.y - direccion.height;
}
