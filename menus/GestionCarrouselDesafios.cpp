/*
 * Turns touches into page changes for the challenge panels. Each update handles the arrows first
 * and then the swipe, and both routes clamp the page and go through EstablecerPagina. That method
 * updates contador, the indicators and the panels but not the arrows, so its callers follow it
 * with GestionBotonesCarrousel.
 */
#include "menus/GestionCarrouselDesafios.h"

#include <algorithm>

#include "hud/PosicionadorPanelCarrouselDesafios.h"
#include "menus/BotonesMenu.h"
#include "platform/input/Input.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/scene/SceneObject.h"

using platform::TouchPhase;

void GestionCarrouselDesafios::OnStart() {
  for (PosicionadorPanelCarrouselDesafios* p : array_scripts_posicionadores_panel_menu) {
    if (p) p->SetContador(contador);
  }
  // The lit indicator and the hidden left arrow are those of page 0, contador's default.
  EstablecerIndicadorCarrousel(0);
  if (boton_izquierda) boton_izquierda->object().SetActive(false);
}

void GestionCarrouselDesafios::OnUpdate() {
  GestionFlechas();
  GestionTouchCarrousel();
}

// A touch that begins on an arrow only sets a flag; the page turns in an update with no touches
// left. If both flags are set, right acts first and left waits for a later update.
void GestionCarrouselDesafios::GestionFlechas() {
  for (const platform::Touch& t : platform::Input::Touches()) {
    if (t.phase != TouchPhase::began) continue;
    input_position = t.position;
    if (BotonesMenu::Toca(boton_derecha, t.position)) {
      boton_derecha_pulsado = true;
    } else if (BotonesMenu::Toca(boton_izquierda, t.position)) {
      boton_izquierda_pulsado = true;
    }
  }
  if (platform::Input::TouchCount() > 0) return;
  if (boton_derecha_pulsado) {
    boton_derecha_pulsado = false;
    EstablecerPagina(std::min(contador + 1, kUltimaPagina));
  } else if (boton_izquierda_pulsado) {
    boton_izquierda_pulsado = false;
    EstablecerPagina(std::max(contador - 1, 0));
  } else {
    return;
  }
  GestionBotonesCarrousel(contador);
}

// A swipe runs from the last start seen inside the area to an end inside it; a finger
// lifted outside the area leaves the page as it is.
void GestionCarrouselDesafios::GestionTouchCarrousel() {
  if (!zona_touch_carrousel) return;
  for (const platform::Touch& t : platform::Input::Touches()) {
    if (!zona_touch_carrousel->ScreenRect().Contains(t.position)) continue;
    if (t.phase == TouchPhase::began) posicion_inicial_touch = t.position;
    if (t.phase == TouchPhase::ended) {
      posicion_final_touch = t.position;
      distancia_touch = posicion_inicial_touch.x - posicion_final_touch.x;
    }
  }
  // Start minus end, so a leftward swipe is positive: from x 300 to 240 gives 60 and goes one page
  // on, while exactly 50 does nothing.
  if (distancia_touch > kDistanciaPagina) {
    EstablecerPagina(std::min(contador + 1, kUltimaPagina));
  } else if (distancia_touch < -kDistanciaPagina) {
    EstablecerPagina(std::max(contador - 1, 0));
  } else {
    return;
  }
  // distancia_touch outlives the update, so without this reset one swipe would turn a page again
  // at the next update.
  distancia_touch = 0;
  GestionBotonesCarrousel(contador);
}

void GestionCarrouselDesafios::GestionBotonesCarrousel(int32_t c) {
  if (boton_izquierda) boton_izquierda->object().SetActive(c != 0);
  if (boton_derecha) boton_derecha->object().SetActive(c != kUltimaPagina);
}

void GestionCarrouselDesafios::EstablecerIndicadorCarrousel(int32_t c) {
  for (size_t i = 0; i < array_indicadores_carrousel.size(); ++i) {
    BotonesMenu::SetAlfa(array_indicadores_carrousel[i],
                         static_cast<int32_t>(i) == c ? kAlfaIndicadorActual : kAlfaIndicador);
  }
}

// Expects a page already clamped to 0..kUltimaPagina.
void GestionCarrouselDesafios::EstablecerPagina(int32_t p) {
  contador = p;
  EstablecerIndicadorCarrousel(p);
  for (PosicionadorPanelCarrouselDesafios* posicionador : array_scripts_posicionadores_panel_menu) {
    if (posicionador) posicionador->SetContador(p);
  }
}
