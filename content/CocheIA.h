// The racing AI car template ("Coches_IA_Versus/Coche_IA_0"), which the race set-up puts on
// the grid four times, and the four body paints ("MaterialesIA/Coche_IA_0" to _3) that tell
// the opponents apart.
#pragma once

#include <array>

class CocheIA {
 public:
  static constexpr const char* kPlantilla = "Coches_IA_Versus/Coche_IA_0";
  static constexpr std::array<const char*, 4> kMateriales = {"MaterialesIA/Coche_IA_0", "MaterialesIA/Coche_IA_1",
                                                             "MaterialesIA/Coche_IA_2", "MaterialesIA/Coche_IA_3"};
  // The name the route builder gives the first waypoint of the race's route.
  static constexpr const char* kPrimerWaypoint = "WaypointRutaIA_0";

  static void Registrar();
};
