// The game's house ads: what the ad network's cards show. An interstitial invites the
// player to something not tried yet, read from the progress store: a class with no star
// in any of its challenges, a car not yet bought, a scenario with no star in any class;
// one after another as the races go by (the race counter picks which). With nothing
// left untried it shows the class being played. The rewarded video shows off a car the
// player does not own yet, else the chosen car.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/Tipos.h"

struct AnuncioPropio {
  enum class Tipo { clase, coche, escenario };

  Tipo tipo = Tipo::clase;
  TipoClase clase = TipoClase::uno;
  int32_t coche = 0;  // within the class
  TipoEscenarioDesafio escenario = TipoEscenarioDesafio::ciudad;
  std::string titulo;
  std::string texto;
};

class AnunciosPropios {
 public:
  static constexpr int32_t kDesafiosPorClase = 18;

  // Classes, then cars, then scenarios, each in the game's order.
  static std::vector<AnuncioPropio> SinProbar();
  static AnuncioPropio Intersticial();
  static AnuncioPropio Video();
};
