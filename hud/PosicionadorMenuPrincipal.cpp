/*
 * Sets the y of two buttons and their captions from the panel's rectangle and leaves every x
 * alone.
 */
#include "hud/PosicionadorMenuPrincipal.h"

#include "platform/overlay/ScreenImage.h"

using platform::Rect;

// Each row reads the places the rows above it have just written.
void PosicionadorMenuPrincipal::CorregirSituacionElementos() {
  if (!fondo || !fondo_boton_0 || !fondo_texto_boton_0) return;
  const Rect& panel = fondo->pixel_inset;
  Rect& boton_0 = fondo_boton_0->pixel_inset;
  Rect& texto_0 = fondo_texto_boton_0->pixel_inset;
  // Centres button and caption as one block: panel 0 to 400, button 200, caption 40 give y 120,
  // caption at 80, with 80 free above and below.
  boton_0.y = panel.y + (panel.height - boton_0.height + texto_0.height) * 0.5f;
  if (fondo_boton_1) fondo_boton_1->pixel_inset.y = boton_0.y;
  texto_0.y = boton_0.y - texto_0.height;
  if (fondo_texto_boton_1) fondo_texto_boton_1->pixel_inset.y = texto_0.y;
}
