/*
 * Switches itself off on creation and leaves its list untouched.
 */
#include "world/GestionadorCrucetaVegetacion.h"

void GestionadorCrucetaVegetacion::OnCreate() { SetEnabled(false); }
