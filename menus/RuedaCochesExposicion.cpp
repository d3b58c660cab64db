#include "menus/RuedaCochesExposicion.h"

#include "platform/physics/Physics.h"
#include "platform/physics/WheelCollider.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

using platform::Vector3;

// The car's body boxes reach round the wheel centres, and a ray leaving a box from within
// does not meet it, so what the ray finds is the floor.
void RuedaCochesExposicion::OnPhysicsStep() {
  if (!wheel_collider_rueda) return;
  const platform::Transform& rueda = wheel_collider_rueda->transform();
  centro_collider_rueda = rueda.TransformPoint(wheel_collider_rueda->center);
  const Vector3 arriba = rueda.Up();
  const float recorrido = wheel_collider_rueda->suspension_distance;
  const float radio = wheel_collider_rueda->radius;
  if (platform::Physics::Raycast(centro_collider_rueda, -arriba, recorrido + radio, hit)) {
    transform().SetPosition(hit.point + arriba * radio);
  } else {
    transform().SetPosition(centro_collider_rueda - arriba * recorrido);
  }
}
