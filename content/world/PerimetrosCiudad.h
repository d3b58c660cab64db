// Registers the edge of each generated world, one template per world, centred on the grid: a ring road
// just outside the 8 x 8 grid that meets every road leaving it, closed by an unbroken wall of
// perimeter buildings in the styles of TipoEdificiosPerimetro (offices and flats round the city,
// half-built blocks round the skeleton city, containers round the depot).
#pragma once

class PerimetrosCiudad {
 public:
  static void Registrar();
};
