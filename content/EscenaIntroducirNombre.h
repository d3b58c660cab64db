// The scene "ESCENA_INTRODUCIR_NOMBRE_SESION": the top bar, the pilot-name bar with its
// main-menu button (which stores the name and leaves), the name large under a title, and
// an on-screen keyboard for touch screens.
//
// Buttons a player presses: "Tecla_0".."Tecla_9", "Tecla_A".."Tecla_Z", "TeclaEspacio",
// "TeclaBorrar", "TeclaOK", and the bar's "BotonMenuPrincipalBarra".
#pragma once

void RegistrarEscenaIntroducirNombre();
