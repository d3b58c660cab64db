// Gear speed bounds shared by every player car: the upper speed in km/h of gears 0 to 5.
// Each car copies the table into its own gear table when it is created.
#pragma once

#include <array>

class ReglajesCoche {
 public:
  static constexpr std::array<float, 6> array_reglajes_rally = {80, 110, 130, 150, 170, 190};
};
