// Registers the skeleton city's six module templates (0-5): bare frames, half-built blocks, dirt yards
// with cranes, jumps on some of the roads.
#pragma once

class ModulosCiudadEsqueleto {
 public:
  static void Registrar();
};
