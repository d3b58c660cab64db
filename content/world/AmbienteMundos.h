// The light and the air of each scenario: the ambient colour, the fog's colour and the sun's
// strength. Each scenario root carries its own ConfiguracionRenderSetting with them, so the
// world being played (the one root left active) sets the race's look before the first frame.
#pragma once

#include "platform/math/Math.h"
#include "state/Tipos.h"

namespace platform {
class SceneObject;
}  // namespace platform

struct AmbienteMundo {
  platform::Color ambiente;
  platform::Color niebla;
  float sol;  // the intensity of "Luz_1"
};

struct AmbienteMundos {
  static const AmbienteMundo& De(TipoEscenarioDesafio escenario);
  // Puts "ConfiguracionRenderSetting" with the scenario's look under its root.
  static void Poner(platform::SceneObject& raiz, TipoEscenarioDesafio escenario);
};
