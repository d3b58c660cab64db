// The challenge result summary's vertical layout: that of the free-drive summary, and the
// three stars with their hollows in one row under the last row of the list.
#pragma once

#include <array>

#include "hud/PosicionadorMenuResultadoPartidaModoFree.h"

class PosicionadorMenuResultadoPartida : public PosicionadorMenuResultadoPartidaModoFree {
 public:
  std::array<platform::ScreenImage*, 3> estrellas{};
  std::array<platform::ScreenImage*, 3> huecos_estrellas{};

  void OnCreate() override;
};
