// Engine torque and drag divisor of every player car before upgrades, and the nitro drag
// divisor that follows from them. The car templates are built with these figures and the
// race set-up writes them again on the chosen car: both read them here. Cars are addressed
// by the class index 1..4 and the car index from 0, in catalogue order.
#pragma once

#include <cstdint>

struct PotenciaCoche {
  int32_t indice_clase;
  int32_t indice_coche;
  float engine_torque;
  float divisor_drag;
  // The race set-up writes the figures on the car; when false it leaves the template's.
  bool fijada_en_carrera;
};

class PotenciasCoches {
 public:
  // With nitro the drag grows this much more slowly with speed.
  static constexpr float suma_divisor_drag_nitro = 100;

  static constexpr PotenciaCoche tabla[] = {
      // clase coche torque drag  en carrera
      {1, 0, 2000, 250, true},
      {1, 1, 2100, 260, true},
      {1, 2, 2100, 260, true},
      {1, 3, 2000, 260, true},
      {1, 4, 2200, 260, true},
      {1, 5, 2100, 255, false},
      {2, 0, 3000, 340, true},
      {2, 1, 3000, 340, true},
      {2, 2, 3000, 345, true},
      {2, 3, 3000, 340, true},
      {2, 4, 3000, 340, true},
      {2, 5, 3100, 350, false},
      {3, 0, 3200, 360, true},
      {3, 1, 3300, 360, true},
      {4, 0, 3000, 250, true},
      {4, 1, 3000, 250, true},
  };

  // The row of a car; none outside the catalogue.
  static const PotenciaCoche* Potencia(int32_t indice_clase, int32_t indice_coche);
  static constexpr float DivisorDragNitro(float divisor_drag) { return divisor_drag + suma_divisor_drag_nitro; }
};
