// Registers the city's eleven module templates: 0-3 the everyday blocks (a square with a
// fountain, the financial district, flats, shops round a car park), 4-10 the landmarks the
// map uses once each (a park, the jumps street, a roundabout, the central square, the
// stadium, a building site, a dirt shortcut across a park).
#pragma once

class ModulosCiudad {
 public:
  static void Registrar();
};
