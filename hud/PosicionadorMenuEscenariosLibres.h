// The free-mode scenario screen's vertical layout: the first three scenario pictures hang
// from the top of the central panel, the others stand on its bottom, each with its caption
// strip at its foot. Acts once at creation, after the elements' own placement and the
// panel's centring.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace platform {
class ScreenImage;
}

class PosicionadorMenuEscenariosLibres : public platform::Component {
 public:
  std::vector<platform::ScreenImage*> array_botones;
  std::vector<platform::ScreenImage*> array_fondos_texto;  // one caption strip per button
  platform::ScreenImage* fondo_central = nullptr;

  void OnCreate() override;
};
