#include "hud/PosicionadorHUDEscenaJuego.h"

#include "platform/input/Screen.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/overlay/ScreenText.h"

using platform::Rect;
using platform::ScreenImage;

namespace {

constexpr float kSeparacion = 0.1f;  // of the speed panel's height

// `debajo` hangs under `encima` with the gap between them.
void Colgar(ScreenImage* debajo, const ScreenImage* encima, float gap) {
  if (debajo && encima) debajo->pixel_inset.y = encima->pixel_inset.y - debajo->pixel_inset.height - gap;
}

}  // namespace

void PosicionadorHUDEscenaJuego::OnCreate() {
  if (!fondo_velocidad) return;
  separacion = kSeparacion * fondo_velocidad->pixel_inset.height;
  ApilarPaneles();
  ApilarPuntuaciones();
  AlinearBotones();
}

// Speed, money and pick-ups from the top edge down, a gap above each.
void PosicionadorHUDEscenaJuego::ApilarPaneles() {
  Rect& velocidad = fondo_velocidad->pixel_inset;
  velocidad.y = static_cast<float>(platform::Screen::Height()) - velocidad.height - separacion;
  Colgar(fondo_dinero, fondo_velocidad, separacion);
  Colgar(fondo_items, fondo_dinero, separacion);
  if (guitext_marcha) guitext_marcha->pixel_offset.y = velocidad.y + velocidad.height * 0.5f - separacion;
}

void PosicionadorHUDEscenaJuego::ApilarPuntuaciones() {
  Colgar(array_fondos_hud_puntuaciones[1], array_fondos_hud_puntuaciones[0], separacion);
  Colgar(array_fondos_hud_puntuaciones[2], array_fondos_hud_puntuaciones[1], separacion);
}

// The pause and camera buttons are centred on the speed panel's row; the flip button
// hangs under the pause button with the same gap that lies between pause and camera.
void PosicionadorHUDEscenaJuego::AlinearBotones() {
  if (!fondo_boton_pausa) return;
  const Rect& velocidad = fondo_velocidad->pixel_inset;
  Rect& pausa = fondo_boton_pausa->pixel_inset;
  pausa.y = velocidad.y + (velocidad.height - pausa.height) * 0.5f;
  if (!fondo_boton_camara) return;
  Rect& camara = fondo_boton_camara->pixel_inset;
  camara.y = pausa.y;
  if (!fondo_boton_voltear) return;
  const float hueco = camara.x - pausa.x - pausa.width;
  fondo_boton_voltear->pixel_inset.y = pausa.y - pausa.height - hueco;
}
