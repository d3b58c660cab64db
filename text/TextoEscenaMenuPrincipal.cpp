/*
 * Copies the current captions into the labels, so after a language change EstablecerTexto must run
 * again.
 */
#include "text/TextoEscenaMenuPrincipal.h"

#include "platform/overlay/ScreenText.h"
#include "text/TextoJuego.h"

void TextoEscenaMenuPrincipal::EstablecerTexto() {
  if (guitext_boton_modo_desafios) guitext_boton_modo_desafios->text = TextoJuego::boton_desafios;
  if (guitext_boton_modo_libre) guitext_boton_modo_libre->text = TextoJuego::boton_modo_libre;
}
