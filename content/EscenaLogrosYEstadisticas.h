// The scene "ESCENA_LOGROS_Y_ESTADISTICAS": the top bar with the shared main-menu and back
// buttons, and under it the player's figures: races run, credits and tokens; the stars and
// cars won in each class; and the best stars of every challenge, a row per class.
//
// Buttons a player presses: the top bar's "BotonMenuPrincipal" and "BotonAtras".
#pragma once

void RegistrarEscenaLogrosYEstadisticas();
