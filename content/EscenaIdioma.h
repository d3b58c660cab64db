// The scene "ESCENA_IDIOMA": the language selection. Two language buttons side by side,
// the one in use framed by the selection border, and the save button under them.
// Buttons a player presses: "BotonIdiomaSpanish", "BotonIdiomaEnglish", "BotonGuardarIdioma".
#pragma once

void RegistrarEscenaIdioma();
