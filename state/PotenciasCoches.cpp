/*
 * Finds a car's row by linear search and returns a pointer into the static table.
 */
#include "state/PotenciasCoches.h"

const PotenciaCoche* PotenciasCoches::Potencia(int32_t indice_clase, int32_t indice_coche) {
  for (const PotenciaCoche& p : tabla) {
    if (p.indice_clase == indice_clase && p.indice_coche == indice_coche) return &p;
  }
  return nullptr;
}
