// The scene "ESCENA_SELECCION_ESCENARIO_LIBRE": the six free-mode scenarios as pictures with
// their names, in two rows on a central panel, under the top bar whose main-menu and back
// buttons the screen's own script runs.
//
// Buttons a player presses: "BotonMenuPrincipal", "BotonAtras" (top bar) and
// "BotonEscenario_0" … "BotonEscenario_5".
#pragma once

void RegistrarEscenaSeleccionEscenarioLibre();
