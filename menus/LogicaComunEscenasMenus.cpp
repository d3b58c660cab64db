/*
 * Registers both buttons' scene loads; mostrar_intersticial is read at the press, not at
 * registration.
 */
#include "menus/LogicaComunEscenasMenus.h"

#include "menus/Escenas.h"

void LogicaComunEscenasMenus::OnStart() {
  botones_.Anadir({boton_menu_principal,
                   [this] { CargarEscena(mostrar_intersticial ? Escenas::intermedia_intersticial : Escenas::menu_principal); }});
  botones_.Anadir({boton_atras, [this] { CargarEscena(Escenas::menu_principal); }});
}
