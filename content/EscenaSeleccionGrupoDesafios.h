// The scene "ESCENA_SELECCION_GRUPO_DESAFIOS": the four classes as buttons in two rows,
// each with its badge, its letter and the stars earned in it, or, while it is closed, a
// lock and the stars that open it; the top bar with the main-menu and back buttons.
//
// Buttons a player presses: "BotonClase_0" to "BotonClase_3" (classes B, A, S, OFFROAD),
// "BotonAtras", "BotonMenuPrincipal".
#pragma once

void RegistrarEscenaSeleccionGrupoDesafios();
