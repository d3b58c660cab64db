/*
 * Switches itself off on creation and leaves its list untouched.
 */
#include "world/GestionadorGrupoArboles.h"

void GestionadorGrupoArboles::OnCreate() { SetEnabled(false); }
