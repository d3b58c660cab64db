/*
 * Fills the result captions from a table that pairs each text with its label on the challenge
 * summary and, where there is one, its copy on the free-drive summary. The texts are taken from
 * TextoJuego when OnStart runs, so the language must be set by then.
 */
#include "text/TextoEscenaResultadoPartida.h"

#include <string>

#include "platform/overlay/ScreenText.h"
#include "text/TextoJuego.h"

namespace {

void Escribir(platform::ScreenText* texto, const std::string& valor) {
  if (texto) texto->text = valor;
}

// "Credits (Total)".
std::string Totales(const std::string& que) { return que + " (" + TextoJuego::totales + ")"; }

}  // namespace

void TextoEscenaResultadoPartida::OnStart() {
  const struct {
    platform::ScreenText* texto;
    // Null for rows the free-drive summary lacks; Escribir then does nothing.
    platform::ScreenText* copia_modo_libre;
    // Held by value because rows such as the totals are put together here.
    std::string valor;
  } filas[] = {
      {guitext_clase, guitext_clase_modo_libre, TextoJuego::clase},
      {guitext_desafio, nullptr, TextoJuego::desafio},
      {guitext_creditos_conseguidos, guitext_creditos_conseguidos_modo_libre, TextoJuego::creditos},
      {guitext_fichas_conseguidas, guitext_fichas_conseguidas_modo_libre, TextoJuego::fichas},
      {guitext_creditos_totales, guitext_creditos_totales_modo_libre, Totales(TextoJuego::creditos)},
      {guitext_fichas_totales, guitext_fichas_totales_modo_libre, Totales(TextoJuego::fichas)},
      {guitext_tiempo_empleado, nullptr, TextoJuego::tiempo},
      {guitext_tiempo_conseguir_2_estrellas, nullptr, "2 " + TextoJuego::estrellas},
      {guitext_tiempo_conseguir_3_estrellas, nullptr, "3 " + TextoJuego::estrellas},
  };
  for (const auto& f : filas) {
    Escribir(f.texto, f.valor);
    Escribir(f.copia_modo_libre, f.valor);
  }
}
