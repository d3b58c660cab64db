// The chosen car, carried from the menus to the race; the player's cars in the
// preferences store (unlocks, upgrades, paint); and the car catalogue with its prices.
// Car operations take the class index 1..4 (IndiceClase converts a TipoClase).
#pragma once

#include <array>
#include <cstdint>

#include "platform/math/Math.h"
#include "state/Tipos.h"

class VariablesGlobalesCoches {
 public:
  static inline TipoClase tipo_clase_seleccionada = TipoClase::cuatro;
  static inline int32_t coche_seleccionado = 0;
  // Shared result of GetCosteDesbloqueoCoche: every call refills and returns this same array.
  static inline std::array<int32_t, 2> array_costes_coches = {0, 0};

  // uno 1, dos 2, tres 3, cuatro 4; any other value 0, which every car operation answers
  // with its empty value.
  static int32_t IndiceClase(TipoClase clase);

  // Progress kept in the preferences store, read and written at the moment of use.
  static bool GetCocheDesbloqueado(int32_t indice_clase, int32_t indice_coche);
  static void SetDesbloquearCoche(int32_t indice_clase, int32_t indice_coche);
  static int32_t GetNivelMejoraCoche(int32_t indice_clase, int32_t indice_coche, int32_t indice_mejora);
  static void SetNivelMejoraCoche(int32_t indice_clase, int32_t indice_coche, int32_t indice_mejora,
                                  int32_t nivel_mejora);
  static void SetColoresCoche(int32_t indice_color, float r, float g, float b, float a);
  static platform::Color GetColoresCoche(int32_t indice_color);
  static void SetIndiceColorCarroceriaCoche(int32_t indice_clase, int32_t indice_coche, int32_t indice_color);
  static int32_t GetIndiceColorCarroceriaCoche(int32_t indice_clase, int32_t indice_coche);
  static void SetIndiceColorLlantasCoche(int32_t indice_clase, int32_t indice_coche, int32_t indice_color);
  static int32_t GetIndiceColorLlantasCoche(int32_t indice_clase, int32_t indice_coche);
  static void SetTexturaNeumaticosCoche(int32_t indice_clase, int32_t indice_coche, int32_t indice_textura);
  static int32_t GetTexturaNeumaticosCoche(int32_t indice_clase, int32_t indice_coche);

  // The car catalogue.
  static int32_t GetNumeroCochesClase(int32_t indice_clase);
  // [credits, tokens]; a car outside the catalogue leaves the buffer as it was.
  static std::array<int32_t, 2>& GetCosteDesbloqueoCoche(int32_t indice_clase, int32_t indice_coche);
  // Price of the next level from `nivel_mejora`; the same for every class and car.
  static int32_t GetCosteMejora(int32_t indice_clase, int32_t indice_coche, int32_t nivel_mejora);
  static float ModificadoresParametrosCoche(int32_t indice_clase, int32_t indice_coche, int32_t parametro);
};
