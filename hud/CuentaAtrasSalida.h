// The big 3, 2, 1 over the last three seconds on the grid, in every mode: the start gate
// decides when the race starts; this text only counts the player down to it.
#pragma once

#include "platform/scene/Component.h"

namespace platform {
class ScreenText;
}  // namespace platform

class GestionarSalida;

class CuentaAtrasSalida : public platform::Component {
 public:
  platform::ScreenText* guitext_cuenta = nullptr;       // set in the scene; hidden until used
  platform::ScreenText* guitext_sombra = nullptr;       // its shadow copy, drawn behind it (may be unset)
  GestionarSalida* script_gestionar_salida = nullptr;   // of "GameLogic", before the first frame

  // The digit showing at `segundos` from the start: 3, 2 or 1, 0 for none.
  static int Cifra(double segundos);

  void OnStart() override;
  void OnUpdate() override;

 private:
  void Mostrar(platform::ScreenText* texto, int cifra, float alfa);

  float alfa_sombra_ = 0;  // the shadow's own alpha, taken before the first frame
};
