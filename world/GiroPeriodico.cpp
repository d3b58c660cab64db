/*
 * Computes the angle afresh from the game clock on each update and overwrites the local rotation,
 * so no error builds up.
 */
#include "world/GiroPeriodico.h"

#include <cmath>

#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

void GiroPeriodico::OnUpdate() {
  const double fase = platform::Time::GameTime() * velocidad_rotacion;
  const float angulo = static_cast<float>(std::sin(fase)) * angulo_maximo;
  transform().SetLocalRotation(platform::math::AngleAxis(angulo, platform::Vector3(0, 1, 0)));
}
