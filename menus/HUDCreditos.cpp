/*
 * Gives ContadorMenu the credit balance held in the global state.
 */
#include "menus/HUDCreditos.h"

#include "state/VariablesGlobales.h"

int32_t HUDCreditos::Saldo() const { return VariablesGlobales::GetCreditos(); }
