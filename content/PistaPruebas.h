// The test ground "PISTA_PRUEBAS": a long flat asphalt runway with a rutted dirt patch, walls,
// a kicker ramp and a water pool, where the chosen player car is put through its paces with
// the race's own controls, start gate and flip recovery.
#pragma once

class PistaPruebas {
 public:
  static constexpr const char* kNombre = "PISTA_PRUEBAS";

  static void Registrar();
};
