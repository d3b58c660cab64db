// The top bar's token counter.
#pragma once

#include "menus/ContadorMenu.h"

class HUDFichas : public ContadorMenu {
 public:
  void ActualizarGUITextFichas(int32_t v) { Actualizar(v); }

 protected:
  int32_t Saldo() const override;
};
