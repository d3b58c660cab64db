// A pulsing text: the alpha of the screen text on this object swings periodically.
#pragma once

#include "hud/IluminacionPeriodica.h"

class IluminacionPeriodicaGUIText : public IluminacionPeriodica {
 protected:
  platform::OverlayElement* Elemento() const override;
};
