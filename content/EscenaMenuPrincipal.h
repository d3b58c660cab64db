// The scene "MENU_PRINCIPAL": the top bar and the pilot-name bar, the free-mode and
// challenge tiles on a panel with their captions, and the language, statistics and quit
// buttons in the lower corners. The loading caption shows once a scene change starts.
//
// Buttons a player presses: "BotonModoLibre", "BotonModoDesafios", "BotonSalir",
// "BotonSeleccionIdioma", "BotonLogros", and the pilot bar's "BotonEstablecerNombre".
#pragma once

void RegistrarEscenaMenuPrincipal();
