#include "hud/SeguimientoMiniMap.h"

#include "platform/scene/Transform.h"

using platform::Quaternion;
using platform::Vector3;

namespace {

const Vector3 kArriba(0, 1, 0);

// Rotations compose roll, then pitch, then heading about the fixed axes, so the heading
// is the outermost factor and comes off on the left.
Quaternion Rumbo(float grados) { return platform::math::AngleAxis(grados, kArriba); }

}  // namespace

Quaternion SeguimientoMiniMap::Inclinacion(const platform::Transform& propio) {
  const Quaternion rotacion = propio.Rotation();
  return Rumbo(-platform::math::EulerAngles(rotacion).y) * rotacion;
}

void SeguimientoMiniMap::Seguir(platform::Transform& propio, const platform::Transform& objetivo,
                                const Quaternion& inclinacion) {
  const Vector3 destino = objetivo.Position();
  Vector3 p = propio.Position();
  p.x = destino.x;
  p.z = destino.z;
  propio.SetPosition(p);
  propio.SetRotation(Rumbo(objetivo.EulerAngles().y) * inclinacion);
}
