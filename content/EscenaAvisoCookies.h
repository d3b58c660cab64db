// The scene "ESCENA_AVISO_COOKIES", the first of the game: the consent notice in a window
// centred on the menu backdrop. Buttons a player presses: "BotonAceptarAviso" (accept)
// and "TextoMasInfo" (the more-info link, which opens the privacy policy).
#pragma once

void RegistrarEscenaAvisoCookies();
