// The scene "ESCENA_SELECCION_COCHE": the showroom (content/ExposicionCoche) under the car
// panel (the car's status bars, the arrows, the class buttons, the upgrade and paint
// buttons, and either the start button or the prices with their buy buttons), the upgrade
// panel (a second set of status bars and the workshop of content/PanelMejorasCoche), the
// paint panel (content/PanelModificacionesCoche) with the painter that keeps the palette
// ("ModificacionesEsteticasCoche"), and the top bar whose main-menu and back buttons the
// screen's own script runs.
//
// Buttons a player presses: "BotonMenuPrincipal", "BotonAtras" (top bar),
// "BotonIniciarCarrera", "BotonCosteCreditos", "BotonCosteFichas", "BotonUpgradeCar",
// "BotonModificacionesCoche", "BotonFlechaDerecha", "BotonFlechaIzquierda",
// "BotonClase_1" … "BotonClase_4", and "BotonAtrasPanel" on the upgrade and paint panels.
#pragma once

void RegistrarEscenaSeleccionCoche();
