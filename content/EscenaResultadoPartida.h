// The scene "ESCENA_RESULTADO_PARTIDA": the result screen. Under the menus' top bar, a
// panel with the challenge's summary (its number and the place or the time-trial emblem,
// the class, the times, the credits and tokens won and owned) and the stars won, or, after
// a free drive, a panel with the class and the credits and tokens.
// Buttons a player presses: "BotonMenuPrincipal" (on the top bar, to the main menu).
#pragma once

void RegistrarEscenaResultadoPartida();
