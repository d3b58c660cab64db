// The presentation: the developer's line under the game's title for three seconds, then
// on to the main menu in the language chosen before, or to the language selection when
// none has been chosen yet. The start-up screens before it leave the same way.
#pragma once

#include "platform/scene/Component.h"

namespace platform {
class ScreenText;
}

class EscenaPresentacion : public platform::Component {
 public:
  static constexpr double kDuracion = 3;  // s
  static constexpr int kFotogramasPorSegundo = 60;

  platform::ScreenText* subtitulo = nullptr;

  void OnCreate() override;
  void OnStart() override;
  void AjustarGUI();

  // The stored language applied (0 Spanish, 1 English), which it returns; any other value
  // changes nothing and returns -1.
  static int AplicarIdiomaGuardado();
  // With a language chosen before: applies it and loads `con_idioma`. Otherwise loads
  // the language selection. Direct: no click, no guard.
  static void Continuar(const char* con_idioma);

 private:
  platform::Sequence Presentar();
};
