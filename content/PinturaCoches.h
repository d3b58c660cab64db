// The painter of the player cars (ModificacionesEsteticasCoche, on "ModificacionesEsteticasCoche")
// with every car's shared materials and the tread pictures; the car selection's instance
// also holds the palette, which it stores, and the race scene's paints from what is stored.
#pragma once

#include <vector>

#include "platform/math/Math.h"

namespace platform {
class Scene;
}
class ModificacionesEsteticasCoche;

class PinturaCoches {
 public:
  static const std::vector<platform::Color>& Paleta();
  static ModificacionesEsteticasCoche* Crear(platform::Scene& scene, bool es_escena_menu);
};
