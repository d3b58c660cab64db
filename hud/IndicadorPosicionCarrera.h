// The player's place in a race against the AI as it goes, "2º/5", written into its text (and
// the text's shadow) whenever it changes. Sits in the opponents' HUD group, which the race
// shows only in that mode.
#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class ScreenText;
}

class ClasificacionCarrera;

class IndicadorPosicionCarrera : public platform::Component {
 public:
  platform::ScreenText* texto = nullptr;
  platform::ScreenText* sombra = nullptr;

  static std::string Texto(int posicion, int coches);

  void OnStart() override;
  void OnUpdate() override;

 private:
  platform::Handle<ClasificacionCarrera> clasificacion_;
  int mostrada_ = 0;
};
