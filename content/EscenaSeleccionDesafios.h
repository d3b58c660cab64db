// The scene "ESCENA_SELECCION_DESAFIOS": the 18 challenges of the chosen class as panels
// on a carousel of three pages (three panels over three), each with its scenario's
// picture, its mode and number, and its stars or its lock; arrows at the sides, the page
// indicators under it, the top bar with the main-menu and back buttons over it.
//
// Buttons a player presses: "BotonDesafio_0" to "BotonDesafio_17", "FlechaCarruselIzquierda",
// "FlechaCarruselDerecha", "BotonAtras", "BotonMenuPrincipal".
#pragma once

void RegistrarEscenaSeleccionDesafios();
