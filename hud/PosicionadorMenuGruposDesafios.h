// The class selection's layout: the class buttons in two rows inside the central panel,
// buttons 0 and 1 along its lower edge and the rest along its upper edge, each a twentieth
// of the first button's height in from it; each button's caption strip sits at the
// button's foot. Acts once at creation, after the elements' own placement.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace platform {
class ScreenImage;
}

class PosicionadorMenuGruposDesafios : public platform::Component {
 public:
  std::vector<platform::ScreenImage*> array_botones;
  std::vector<platform::ScreenImage*> array_fondos_texto;  // one per button
  platform::ScreenImage* fondo_central = nullptr;

  void OnCreate() override;
};
