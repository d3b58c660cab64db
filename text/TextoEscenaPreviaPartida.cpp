/*
 * Builds the pre-race captions from the chosen class, the active challenge and its mode, all read
 * from shared static state that must be set before OnStart runs. Every write goes through
 * Escribir, which skips a label left null.
 */
#include "text/TextoEscenaPreviaPartida.h"

#include <string>

#include "menus/EscenaResultadoEtapa.h"
#include "platform/overlay/ScreenText.h"
#include "state/VariablesGlobales.h"
#include "state/VariablesGlobalesCoches.h"
#include "text/TextoJuego.h"

namespace {

void Escribir(platform::ScreenText* texto, const std::string& valor) {
  if (texto) texto->text = valor;
}

}  // namespace

// The class names and the mode captions are the same in both languages.
void TextoEscenaPreviaPartida::OnStart() {
  const std::string clase = EscenaResultadoEtapa::FormatearNombreClase(VariablesGlobalesCoches::tipo_clase_seleccionada);
  // With an empty class name the label keeps the text it already had.
  if (!clase.empty()) Escribir(guitext_clase_actual, "Class " + clase);
  // The index counts from zero, so 0 is shown as challenge 1; free mode doesn't use the number.
  const std::string numero = std::to_string(VariablesGlobales::desafio_activo + 1);
  switch (VariablesGlobales::tipo_modo_desafio) {
    case TipoModoDesafio::libre:
      Escribir(guitext_tipo_desafio, "FREE MODE");
      Escribir(guitext_descripcion_desafio, "----");
      break;
    case TipoModoDesafio::objetivo_cronometrado:
      Escribir(guitext_tipo_desafio, "CHALLENGE " + numero + " | CRONO");
      Escribir(guitext_descripcion_desafio, TextoJuego::mensaje_inicio_partida_0);
      break;
    case TipoModoDesafio::versus:
      // Two spaces: the race caption has always read so.
      Escribir(guitext_tipo_desafio, "CHALLENGE  " + numero + " | RACE");
      Escribir(guitext_descripcion_desafio, TextoJuego::mensaje_inicio_partida_1);
      break;
  }
  Escribir(guitext_boton_continuar, TextoJuego::boton_continuar);
}
