/*
 * Fills the text from Saldo() at creation, without the zoom; Actualizar writes the value it is
 * handed and restarts the zoom.
 */
#include "menus/ContadorMenu.h"

#include "hud/HUDEfectoZoomGUIText.h"
#include "platform/overlay/ScreenText.h"
#include "text/FormatoNumeros.h"

void ContadorMenu::OnCreate() {
  if (guitext) guitext->text = FormatoNumeros::Agrupado(Saldo());
}

void ContadorMenu::Actualizar(int32_t valor) {
  if (guitext) guitext->text = FormatoNumeros::Agrupado(valor);
  if (script_efecto_zoom) script_efecto_zoom->IniciarParametrosProgresion();
}
