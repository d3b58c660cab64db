// The car catalogue and the game's economy: cars per class, unlock prices, upgrade prices
// and the headline figures the garage shows. Cars are addressed by the class index 1..4
// and the car index from 0.
#pragma once

#include <cstdint>

struct PrecioCoche {
  int32_t creditos;
  int32_t fichas;
};

class CatalogoCoches {
 public:
  static constexpr int32_t nivel_mejora_maximo = 10;
  static constexpr int32_t mejoras_por_coche = 4;  // top speed, acceleration, grip, nitro
  static constexpr int32_t parametros_por_coche = 4;

  // Number of cars of the class; 0 for any other index.
  static int32_t NumeroCoches(int32_t indice_clase);
  // Unlock price of a car; none outside the catalogue.
  static const PrecioCoche* Precio(int32_t indice_clase, int32_t indice_coche);
  // Price of raising an upgrade from `nivel_actual` to the next level; 0 for other levels.
  static int32_t CosteMejora(int32_t nivel_actual);
  // Headline figure `parametro` (0 top speed, 1 acceleration, 2 grip, 3 nitro); 0 outside.
  static float Figura(int32_t indice_clase, int32_t indice_coche, int32_t parametro);
};
