// The scene "ESCENA_PROMOCION": the presentation (the game's title with the developer's
// line under it, three seconds, then on to the main menu or the language selection) and
// the promotion button, which opens the page of the developer's other games. Buttons a
// player presses: "BotonPromocional".
#pragma once

void RegistrarEscenaPromocion();
