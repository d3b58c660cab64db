// The city traffic car templates ("CochesTrafico/Turismo", "CochesTrafico/Furgoneta",
// "CochesTrafico/Taxi", "CochesTrafico/Autobus"): a body made in code, two wheel pairs the
// traffic control spins, a box the player's car can hit (kinematic, so the traffic pushes
// the player and is never pushed back) and the tag the player's collision code looks for.
#pragma once

#include <array>

class CochesTrafico {
 public:
  static constexpr const char* kTag = "PlayerIASimple";
  static constexpr std::array<const char*, 4> kPlantillas = {
      "CochesTrafico/Turismo", "CochesTrafico/Furgoneta", "CochesTrafico/Taxi", "CochesTrafico/Autobus"};
  // The road below the car, in its own frame: the traffic control holds every car at 0.45
  // and the city's roads lie at 0.12.
  static constexpr float kSuelo = -0.33f;

  static void Registrar();
};
