/*
 * Shows and sells the upgrades of the car that the selection scene reports. A new touch goes from
 * OnUpdate to Tocado, which can select an upgrade through ActivarPanelMejora or buy a level
 * through BloqueAplicarMejora, and the texts are then rebuilt from the stored levels. Class, car,
 * level and price are looked up at each use rather than kept in members, while mejora_activa_
 * remembers the selection so that OnEnable can refresh a reopened panel.
 */
#include "menus/LogicaPanelMejorasCoche.h"

#include <string>

#include "hud/BarrasEstadoCoche.h"
#include "menus/EscenaSeleccionCoche.h"
#include "menus/HUDBarraSuperior.h"
#include "platform/input/Input.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/overlay/ScreenText.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "state/CatalogoCoches.h"
#include "state/VariablesGlobales.h"
#include "state/VariablesGlobalesCoches.h"
#include "text/FormatoNumeros.h"

using platform::SceneObject;
using VGC = VariablesGlobalesCoches;

namespace {

// Takes the base overlay type so that pictures and texts share one null check.
void Activar(platform::OverlayElement* e, bool activo) {
  if (e) e->object().SetActive(activo);
}

}  // namespace

// The panel starts the first time it opens, on the upgrade numbered like the car shown;
// a car numbered past the four upgrades opens on top speed.
void LogicaPanelMejorasCoche::OnStart() {
  if (SceneObject* barra = platform::Objects::Find("BarraSuperior")) {
    script_hud_barra_superior = barra->GetComponent<HUDBarraSuperior>();
  }
  // Selector 0's colour has to be read before ActivarPanelMejora runs below, since that call
  // recolours the selectors; read later, the lit colour could be taken for the unlit one.
  if (array_botones_activar_panel_central[0]) color_boton_panel_desactivado = array_botones_activar_panel_central[0]->color;
  botones_.Anadir({boton_menu_principal, [this] { ActivarSonidoBoton(); }});
  const int coche = Coche();
  // Car 2 opens on upgrade 2, while car 4 or a negative index falls back to 0.
  const int primera = coche >= 0 && coche < kMejoras ? coche : 0;
  ActivarPanelMejora(primera);
  EstablecerTextoNivelMejoraPanelCentral(primera);
  // ActivarPanelMejora does not touch the "N/10" texts, so they get their first values here.
  EstablecerNivelesMejoraBotones();
}

// Reopened for another car, the panel shows that car's price and level of the upgrade
// still selected, not the last car's.
void LogicaPanelMejorasCoche::OnEnable() {
  // The panel can be enabled before OnStart has picked an upgrade, and -1 must not reach the level
  // lookup as an index.
  if (mejora_activa_ < 0) return;
  EstablecerTextosBotonesMejoras();
  EstablecerTextoNivelMejoraPanelCentral(mejora_activa_);
}

// Selectors and buy buttons act as the finger lands; the main-menu button runs the usual
// press, hover and release.
void LogicaPanelMejorasCoche::OnUpdate() {
  for (const platform::Touch& t : platform::Input::Touches()) {
    // Only the frame in which a finger lands counts, so holding it on a buy button does not buy
    // level after level. Touches on the main-menu button are left to the base class below.
    if (t.phase != platform::TouchPhase::began || BotonesMenu::Toca(boton_menu_principal, t.position)) continue;
    Tocado(t.position);
  }
  ScriptMenu::OnUpdate();
}

// Neither loop stops at its first hit: if a touch lies on several selectors, the last of them
// stays selected.
void LogicaPanelMejorasCoche::Tocado(platform::Vector2 p) {
  for (int m = 0; m < kMejoras; ++m) {
    platform::ScreenImage* selector = array_botones_activar_panel_central[static_cast<size_t>(m)];
    if (!BotonesMenu::Toca(selector, p)) continue;
    array_botones_activar_panel_central_pulsado[static_cast<size_t>(m)] = true;
    BotonesMenu::SetAlfa(selector, BotonesMenu::kAlfaPulsado);
    ActivarPanelMejora(m);
    ActivarSonidoBoton();
  }
  for (int m = 0; m < kMejoras; ++m) {
    const size_t i = static_cast<size_t>(m);
    platform::ScreenImage* comprar = array_botones_comprar_mejora[i];
    // A touch landing elsewhere gives the buy button its normal alpha back after the dimming that
    // BloqueAplicarMejora applies; lifting the finger does not do it here.
    if (!BotonesMenu::Toca(comprar, p)) {
      array_botones_comprar_mejora_pulsados[i] = false;
      BotonesMenu::SetAlfa(comprar, BotonesMenu::kAlfaNormal);
      continue;
    }
    // Credits equal to the price are enough: 500 credits buy a step costing 500 and leave 0. Both
    // conditions must be tested here, as BloqueAplicarMejora tests neither.
    if (VariablesGlobales::GetCreditos() >= Precio(m) && Nivel(m) < CatalogoCoches::nivel_mejora_maximo) {
      BloqueAplicarMejora(m);
    }
  }
}

void LogicaPanelMejorasCoche::EstablecerNivelesMejoraBotones() {
  for (int m = 0; m < kMejoras; ++m) {
    if (platform::ScreenText* t = array_textos_niveles_mejoras[static_cast<size_t>(m)]) {
      t->text = std::to_string(Nivel(m)) + "/" + std::to_string(CatalogoCoches::nivel_mejora_maximo);
    }
  }
}

void LogicaPanelMejorasCoche::EstablecerTextosBotonesMejoras() {
  for (int m = 0; m < kMejoras; ++m) {
    platform::ScreenText* t = array_textos_botones_mejora[static_cast<size_t>(m)];
    if (!t) continue;
    // At the top level there is no next step to sell, so the price is not looked up at all.
    t->text = Nivel(m) >= CatalogoCoches::nivel_mejora_maximo ? "MAX" : FormatoNumeros::Agrupado(Precio(m));
  }
}

void LogicaPanelMejorasCoche::EstablecerTextoNivelMejoraPanelCentral(int indice_mejora) {
  if (guitext_texto_nivel_mejora_panel_central) {
    guitext_texto_nivel_mejora_panel_central->text = std::to_string(Nivel(indice_mejora));
  }
}

// An index out of range leaves the previous selection whole, as it is rejected before
// mejora_activa_ or any element changes.
void LogicaPanelMejorasCoche::ActivarPanelMejora(int indice_mejora) {
  if (indice_mejora < 0 || indice_mejora >= kMejoras) return;
  const size_t elegida = static_cast<size_t>(indice_mejora);
  mejora_activa_ = indice_mejora;
  for (size_t m = 0; m < kMejoras; ++m) {
    Activar(array_iconos_mejoras[m], m == elegida);
    Activar(array_flechas_panel_activo[m], m == elegida);
    Activar(array_textos_botones_mejora[m], m == elegida);
    // Every selector goes back to the unlit colour and the chosen one is lit after the loop, so
    // the previous selection need not be known.
    if (array_botones_activar_panel_central[m]) array_botones_activar_panel_central[m]->color = color_boton_panel_desactivado;
    Activar(array_botones_comprar_mejora[m], m == elegida);
  }
  EstablecerTextosBotonesMejoras();
  EstablecerTextoNivelMejoraPanelCentral(indice_mejora);
  if (platform::ScreenImage* selector = array_botones_activar_panel_central[elegida]) {
    selector->color = color_boton_panel_activado;
    selector->object().SetActive(true);
  }
}

// The price depends on the present level, so it is charged before the level rises; the other way
// round would charge for the following step. At level 3 with 1000 credits and a price of 400, it
// stores 600 credits and level 4. The texts are refreshed last because they read the new level
// back.
void LogicaPanelMejorasCoche::BloqueAplicarMejora(int indice_mejora) {
  BotonesMenu::SetAlfa(array_botones_comprar_mejora[static_cast<size_t>(indice_mejora)], BotonesMenu::kAlfaPulsado);
  const int32_t creditos = VariablesGlobales::GetCreditos() - Precio(indice_mejora);
  VariablesGlobales::SetCreditos(creditos);
  VGC::SetNivelMejoraCoche(Clase(), Coche(), indice_mejora, Nivel(indice_mejora) + 1);
  EstablecerTextosBotonesMejoras();
  EstablecerTextoNivelMejoraPanelCentral(indice_mejora);
  EstablecerNivelesMejoraBotones();
  if (script_hud_barra_superior) script_hud_barra_superior->ActualizarCreditos(creditos);
  // Either set of bars may be absent, and the other is still refreshed.
  for (BarrasEstadoCoche* barras : {script_barras_estado_coche_principal, script_barras_estado_coche_panel_mejoras}) {
    if (!barras) continue;
    barras->ReescalarBarras();
    barras->EstablecerHUDNumericoBarrasEstadoCoche(Clase(), Coche());
  }
}

int LogicaPanelMejorasCoche::Clase() const {
  return script_logica_escena_seleccion_coche ? script_logica_escena_seleccion_coche->GetIndiceClaseActual() : 0;
}

int LogicaPanelMejorasCoche::Coche() const {
  return script_logica_escena_seleccion_coche ? script_logica_escena_seleccion_coche->GetIndiceCocheActual() : 0;
}

int LogicaPanelMejorasCoche::Nivel(int indice_mejora) const {
  return VGC::GetNivelMejoraCoche(Clase(), Coche(), indice_mejora);
}

// The cost is asked for the level the car has now, so at level 0 it is the price of reaching level
// 1.
int LogicaPanelMejorasCoche::Precio(int indice_mejora) const {
  return VGC::GetCosteMejora(Clase(), Coche(), Nivel(indice_mejora));
}
