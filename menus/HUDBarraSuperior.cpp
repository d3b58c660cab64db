/*
 * Passes new balances to the two counters and totals the stored stars. The balances arrive as
 * arguments and are not saved here, so the caller stores them itself.
 */
#include "menus/HUDBarraSuperior.h"

#include <string>

#include "menus/HUDCreditos.h"
#include "menus/HUDFichas.h"
#include "platform/overlay/ScreenText.h"
#include "state/CatalogoDesafios.h"
#include "state/VariablesGlobales.h"

void HUDBarraSuperior::ActualizarCreditos(int32_t c) {
  if (hud_creditos) hud_creditos->ActualizarGUITextCreditos(c);
}

void HUDBarraSuperior::ActualizarFichas(int32_t f) {
  if (hud_fichas) hud_fichas->ActualizarGUITextFichas(f);
}

void HUDBarraSuperior::ActualizarEstrellas() {
  if (guitext_estrellas) guitext_estrellas->text = std::to_string(EstrellasTotales());
}

// Adds up 4 × 18 = 72 stored values afresh at each call; the challenge group screen uses the same
// total.
int32_t HUDBarraSuperior::EstrellasTotales() {
  int32_t total = 0;
  for (TipoClase clase : {TipoClase::uno, TipoClase::dos, TipoClase::tres, TipoClase::cuatro}) {
    for (int32_t i = 0; i < CatalogoDesafios::desafios_por_clase; ++i) {
      total += VariablesGlobales::GetEstrellasConseguidasDesafios(clase, i);
    }
  }
  return total;
}
