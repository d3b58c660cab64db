// The top bar's credit counter.
#pragma once

#include "menus/ContadorMenu.h"

class HUDCreditos : public ContadorMenu {
 public:
  void ActualizarGUITextCreditos(int32_t v) { Actualizar(v); }

 protected:
  int32_t Saldo() const override;
};
