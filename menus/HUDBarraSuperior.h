// The menus' top bar (scene object "BarraSuperior"): the credit and token counters and
// the number of stars earned over every class and challenge.
#pragma once

#include <cstdint>

#include "platform/scene/Component.h"

namespace platform {
class ScreenText;
}
class HUDCreditos;
class HUDFichas;

class HUDBarraSuperior : public platform::Component {
 public:
  static constexpr const char* kNombre = "BarraSuperior";

  HUDCreditos* hud_creditos = nullptr;
  HUDFichas* hud_fichas = nullptr;
  platform::ScreenText* guitext_estrellas = nullptr;

  void OnStart() override { ActualizarEstrellas(); }

  void ActualizarCreditos(int32_t c);
  void ActualizarFichas(int32_t f);
  void ActualizarEstrellas();
  // Stars stored over the four classes and their 18 challenges each.
  static int32_t EstrellasTotales();
};
