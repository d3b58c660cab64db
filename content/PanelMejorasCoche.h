// The upgrade panel's contents (LogicaPanelMejorasCoche): down its right the four selectors,
// each with its figure's name and its level out of 10, the pointer beside the chosen one,
// and on the left, over the way back, the central panel with the chosen upgrade's icon, its
// level and its buy button showing the price.
//
// Objects: "BotonActivarPanelMejora_<m>", "TextoNivelMejora_<m>", "FlechaPanelMejora_<m>",
// "PanelCentralMejoras", "IconoMejora_<m>", "TextoNivelMejoraPanelCentral",
// "BotonComprarMejora_<m>", "TextoPrecioMejora_<m>" for m = 0 top speed, 1 acceleration,
// 2 grip, 3 nitro.
#pragma once

#include "content/EscenaMenu.h"

class LogicaPanelMejorasCoche;
class TextoEscenaSeleccionCoche;

class PanelMejorasCoche {
 public:
  // On the panel `panel`, whose top edge stands `arriba` pixels up the screen, with the
  // room on its left down to `abajo` (the way back's top).
  static LogicaPanelMejorasCoche* Crear(platform::Scene& scene, escena_menu::Menu& menu, platform::ScreenImage* panel,
                                        float arriba, float abajo, TextoEscenaSeleccionCoche& textos);
};
