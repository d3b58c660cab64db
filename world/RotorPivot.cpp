/*
 * Each update turns the offset from the pivot and the object's own rotation by the same angle, so
 * the same side keeps facing the pivot.
 */
#include "world/RotorPivot.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

void RotorPivot::OnUpdate() {
  if (!pivot) return;
  const platform::Quaternion giro =
      platform::math::AngleAxis(velocidad_rotacion * platform::Time::DeltaTime(), platform::Vector3(0, 1, 0));
  const platform::Vector3 centro = pivot->transform().Position();
  platform::Transform& t = transform();
  t.SetPositionAndRotation(centro + giro * (t.Position() - centro), giro * t.Rotation());
}
