// The police car's light bar: the red and the blue lamp take turns, each lit for one
// period of game time while the other is dark.
#pragma once

#include "platform/scene/Component.h"

namespace platform {
class SceneObject;
}

class LucesPolicia : public platform::Component {
 public:
  platform::SceneObject* luz_roja = nullptr;  // set on the car template
  platform::SceneObject* luz_azul = nullptr;  // set on the car template
  float periodo = 0.25f;  // s each lamp stays lit

  // Which lamp is lit now: the red one in the even periods since the car woke.
  bool RojaEncendida() const { return roja_; }

  void OnStart() override;
  void OnUpdate() override;

 private:
  void Mostrar();

  float tiempo_ = 0;
  bool roja_ = true;
};
