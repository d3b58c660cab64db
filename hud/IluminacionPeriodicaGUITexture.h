// A pulsing image: the alpha of the screen image on this object swings periodically.
#pragma once

#include "hud/IluminacionPeriodica.h"

class IluminacionPeriodicaGUITexture : public IluminacionPeriodica {
 protected:
  platform::OverlayElement* Elemento() const override;
};
