// The free-drive result summary's vertical layout: the panel centred on the screen under
// the menus' top bar, the first row (the heading) hanging from its top, and the other rows
// under it, the first of them further apart. Acts once at creation, after the elements'
// own placement. PosicionadorMenuResultadoPartida adds the stars under the last row.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace platform {
class ScreenImage;
}

class PosicionadorMenuResultadoPartidaModoFree : public platform::Component {
 public:
  std::vector<platform::ScreenImage*> array_fondos_listado;  // the rows, top to bottom
  platform::ScreenImage* fondo_panel = nullptr;
  platform::ScreenImage* fondo_barra_superior = nullptr;

  void OnCreate() override;

 protected:
  // The gap between rows, from the first row's height; 0 before the rows are placed.
  float Hueco() const;
};
