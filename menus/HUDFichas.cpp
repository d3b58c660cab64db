/*
 * Gives ContadorMenu the token balance held in the global state.
 */
#include "menus/HUDFichas.h"

#include "state/VariablesGlobales.h"

int32_t HUDFichas::Saldo() const { return VariablesGlobales::GetFichas(); }
