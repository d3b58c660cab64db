// The road centre lines of one city module, in the module's own frame, as its template
// lays them out. The city generator joins the lines of every module it builds (and of
// anything else placed under the scenario root, such as the ring road of the perimeter)
// into the road network of the map.
#pragma once

#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "state/Tipos.h"

class RedViariaModulo : public platform::Component {
 public:
  struct Tramo {
    platform::Vector3 desde;  // module frame, on the road surface
    platform::Vector3 hasta;
    float ancho = 16;  // asphalt width, metres
    TipoSuperficie superficie = TipoSuperficie::asfalto;
    bool rampa = false;  // a jump ramp stands on this stretch
  };

  std::vector<Tramo> tramos;
};
