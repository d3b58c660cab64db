// The short stop between a race and its result: undoes a pause (normal time, full
// volume), leaves two seconds in which an interstitial ad may show, then loads the result
// screen. Has no fields.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Sequence.h"

class EscenaIntermediaIntersticial : public platform::Component {
 public:
  static constexpr const char* kEscenaResultado = "ESCENA_RESULTADO_PARTIDA";

  void OnStart() override;

 private:
  platform::Sequence IrAResultado();
};
