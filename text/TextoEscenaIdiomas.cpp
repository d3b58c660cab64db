/*
 * Writes the language screen's captions into whichever labels are set; a null label is skipped
 * without affecting the others.
 */
#include "text/TextoEscenaIdiomas.h"

#include "platform/overlay/ScreenText.h"
#include "text/TextoJuego.h"

void TextoEscenaIdiomas::EstablecerTexto() {
  if (guitext_boton_spanish) guitext_boton_spanish->text = kSpanish;
  if (guitext_boton_english) guitext_boton_english->text = kEnglish;
  if (guitext_boton_guardar) guitext_boton_guardar->text = TextoJuego::boton_guardar;
}
