// The player car templates: "Coches_Player/Clase_<class index>/Coche_Player_<car index>",
// one for every car of the catalogue. The race and the showcase both place the template of
// the selected car, chosen here.
#pragma once

#include <cstdint>
#include <string>

class PlantillasCochesPlayer {
 public:
  // The resource path of a car's template, for the class index 1..4 and the car index.
  static std::string Ruta(int32_t indice_clase, int32_t indice_coche);
  // Puts the template of the selected class and car (VariablesGlobalesCoches) into
  // `plantilla`; a pair outside the catalogue leaves it as it was.
  static void ElegirSeleccionada(std::string& plantilla);
};
