/*
 * Builds template paths from class and car numbers, and picks the selected car's path after
 * checking it against the catalogue.
 */
#include "state/PlantillasCochesPlayer.h"

#include "state/VariablesGlobalesCoches.h"

std::string PlantillasCochesPlayer::Ruta(int32_t indice_clase, int32_t indice_coche) {
  return "Coches_Player/Clase_" + std::to_string(indice_clase) + "/Coche_Player_" + std::to_string(indice_coche);
}

void PlantillasCochesPlayer::ElegirSeleccionada(std::string& plantilla) {
  const int32_t clase = VariablesGlobalesCoches::IndiceClase(VariablesGlobalesCoches::tipo_clase_seleccionada);
  const int32_t coche = VariablesGlobalesCoches::coche_seleccionado;
  // An unknown class becomes index 0, which has 0 cars, so this test rejects it too.
  if (coche >= 0 && coche < VariablesGlobalesCoches::GetNumeroCochesClase(clase)) plantilla = Ruta(clase, coche);
}
