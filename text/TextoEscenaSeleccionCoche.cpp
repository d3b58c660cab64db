/*
 * Pairs each label with its TextoJuego string and copies the text across, skipping null labels;
 * the four figures' names each go to two labels.
 */
#include "text/TextoEscenaSeleccionCoche.h"

#include <string>
#include <utility>

#include "platform/overlay/ScreenText.h"
#include "text/TextoJuego.h"

void TextoEscenaSeleccionCoche::EstablecerTexto() {
  using T = TextoJuego;
  // The pairs refer to TextoJuego's own strings, so a new row needs a std::string that outlives
  // the loop.
  const std::pair<platform::ScreenText*, const std::string&> captions[] = {
      {guitext_boton_continuar, T::boton_continuar},
      {guitext_boton_modificaciones, T::boton_modificaciones},
      {guitext_boton_mejoras, T::boton_mejoras},
      {guitext_boton_comprar, T::boton_comprar},
      {guitext_velocidad_maxima, T::velocidad_maxima},
      {guitext_aceleracion, T::aceleracion},
      {guitext_agarre, T::agarre},
      {guitext_nitro, T::nitro},
      {guitext_boton_velocidad_maxima, T::velocidad_maxima},
      {guitext_boton_aceleracion, T::aceleracion},
      {guitext_boton_agarre, T::agarre},
      {guitext_boton_nitro, T::nitro},
  };
  for (const auto& [texto, caption] : captions) {
    if (texto) texto->text = caption;
  }
}
