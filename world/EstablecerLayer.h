// Puts every direct child of this object on layer 8 before the first frame, so that street
// furniture and props never block the police's line of sight (which ignores layers 8 and 10).
#pragma once

#include "platform/scene/Component.h"

class EstablecerLayer : public platform::Component {
 public:
  static constexpr int kLayer = 8;

  void OnStart() override;
};
