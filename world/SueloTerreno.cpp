/*
 * Casts one ray down and judges only its first hit, so an untagged collider above the terrain
 * makes the search fail.
 */
#include "world/SueloTerreno.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

bool SueloTerreno::Buscar(const platform::Transform& t, platform::RaycastHit& hit) {
  const platform::Vector3 p = t.Position();
  if (!platform::Physics::Raycast({p.x, kAlturaRayo, p.z}, {0, -1, 0}, kLongitudRayo, hit)) return false;
  return hit.collider && hit.collider->object().CompareTag("Terreno");
}
