// The paint panel's contents (LogicaModificacionesCoche): at the top the body and rim
// buttons, each in its selection frame; under them the palette's swatches in two rows,
// each with its frame laid over it; low on the right the two tread buttons.
//
// Objects: "BotonModificarCarroceria", "BotonModificarLlantas", "BordeSeleccionCarroceria",
// "BordeSeleccionLlantas", "MuestraColor_<i>", "BordeSeleccionColor_<i>",
// "BotonCambiarTexturaNeumatico_0" and "_1".
#pragma once

#include "content/EscenaMenu.h"

class LogicaModificacionesCoche;
class ModificacionesEsteticasCoche;

class PanelModificacionesCoche {
 public:
  // On the panel `panel`, whose top and foot stand `arriba` and `abajo` pixels up the
  // screen; the painter's swatches are the ones made here.
  static LogicaModificacionesCoche* Crear(platform::Scene& scene, escena_menu::Menu& menu,
                                          platform::ScreenImage* panel, float arriba, float abajo,
                                          ModificacionesEsteticasCoche& pintor);
};
