// The player's choice of the 3D world's resolution, made in the pause menu: automatic (the
// scale follows the measured frame times) or fixed at 100, 85 or 70 %; the HUD is drawn at
// full resolution either way. Stored under "EscalaResolucion" as the percentage, 0 for
// automatic; every scene applies the stored choice as it is built (content/Content.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <string>

class AjusteResolucion {
 public:
  static constexpr int32_t kAutomatica = 0;
  // In the order a press on the setting goes through them.
  static constexpr std::array<int32_t, 4> kOpciones = {kAutomatica, 100, 85, 70};

  // The stored choice; automatic for anything not among the options.
  static int32_t Guardada();
  // Stores `porcentaje` and applies it at once.
  static void Elegir(int32_t porcentaje);
  static void Aplicar();
  static int32_t Siguiente(int32_t porcentaje);
  // The setting's caption in the current language: "Resolución: 85 %".
  static std::string Texto(int32_t porcentaje);
};
