/*
 * Registers the exits and one button per scenario, each storing its index before asking for the
 * car selection.
 */
#include "menus/LogicaEscenaEscenariosLibres.h"

#include "menus/Escenas.h"
#include "state/VariablesGlobales.h"

namespace {

constexpr int kGrupoEscenarios = 0;

}  // namespace

void LogicaEscenaEscenariosLibres::OnStart() {
  botones_.Anadir({boton_menu_principal, [this] { CargarEscena(Escenas::menu_principal); }});
  botones_.Anadir({boton_atras, [this] { CargarEscena(Escenas::menu_principal); }});
  for (size_t i = 0; i < array_botones_escenarios.size(); ++i) {
    // A copy per button, captured by value, so each action keeps its own index after the loop
    // ends.
    const auto indice = static_cast<int32_t>(i);
    botones_.Anadir({array_botones_escenarios[i],
                     [this, indice] {
                       VariablesGlobales::EstablecerEscenarioModoLibre(indice);
                       CargarEscena(Escenas::seleccion_coche);
                     },
                     {},
                     kGrupoEscenarios});
  }
}
