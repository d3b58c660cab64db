/*
 * Computes the alpha afresh from game time each frame, so no error builds up.
 */
#include "hud/IluminacionPeriodica.h"

#include <cmath>

#include "platform/overlay/OverlayElement.h"
#include "platform/scene/Time.h"

void IluminacionPeriodica::OnStart() {
  elemento_ = Elemento();
  if (elemento_) intensidad_inicial = elemento_->color.a;
}

void IluminacionPeriodica::OnUpdate() {
  if (!elemento_) return;
  const double fase = platform::Time::GameTime() * velocidad;
  // With rango 0.2 around 0.5, alpha runs from 0.3 to 0.7.
  elemento_->color.a = static_cast<float>(std::sin(fase)) * rango + intensidad_inicial;
}
