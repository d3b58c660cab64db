#include "camera/ModificadorAnguloCamara.h"

#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

using platform::Quaternion;
using platform::Vector3;
namespace math = platform::math;

namespace {

// Normalised linear blend along the shorter arc, so a viewpoint angle past 180 degrees is
// reached the short way round and a blend never passes through a zero quaternion.
Quaternion Nlerp(Quaternion a, Quaternion b, float t) {
  if (glm::dot(a, b) < 0) b = -b;
  return glm::normalize(a * (1.0f - t) + b * t);
}

}  // namespace

// Each frame closes the same share of the gap, so reopening the panel halfway back picks
// up from where the camera is instead of jumping.
void ModificadorAnguloCamara::OnUpdate() {
  const float f = math::Clamp01(velocidad_cambio_angulo * platform::Time::DeltaTime());
  const bool activada = modificaciones_coche_activada;
  platform::Transform& t = transform();
  const Quaternion giro = activada ? math::Euler(0, angulo_modificaciones_coche, 0) : math::Identity();
  t.SetLocalRotation(Nlerp(t.LocalRotation(), giro, f));
  if (activada && !posicion_objetivo_camara) return;  // no second spot set: it only turns
  t.SetLocalPosition(math::Lerp(t.LocalPosition(), activada ? SegundoPuntoDeVista() : Vector3(0), f));
}

Vector3 ModificadorAnguloCamara::SegundoPuntoDeVista() const {
  const Vector3 mundo = posicion_objetivo_camara->Position();
  const platform::Transform* padre = transform().Parent();
  return padre ? padre->InverseTransformPoint(mundo) : mundo;
}
