// How the game writes numbers on its screens: money and counts as whole numbers with
// their digits grouped in threes ("#,0"), and race times as minutes, seconds and
// hundredths ("01:23,45").
#pragma once

#include <cstdint>
#include <string>

class FormatoNumeros {
 public:
  // The group separator follows the language: "1.234.567" in Spanish, "1,234,567" in English.
  static std::string Agrupado(int64_t valor);
  // {0:00}:{1:00},{2:00}: whole minutes, whole seconds of the minute and whole hundredths
  // of the second, each cut toward zero, so a time is never shown as more than it was.
  static std::string Tiempo(float segundos);
};
