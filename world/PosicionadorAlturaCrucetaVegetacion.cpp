/*
 * Takes both height and lean from a single ground hit; without one, neither changes.
 */
#include "world/PosicionadorAlturaCrucetaVegetacion.h"

#include "platform/scene/Transform.h"
#include "world/SueloTerreno.h"

void PosicionadorAlturaCrucetaVegetacion::OnCreate() { SetEnabled(false); }

void PosicionadorAlturaCrucetaVegetacion::PosicionarCruceta() {
  platform::RaycastHit hit;
  if (!SueloTerreno::Buscar(transform(), hit)) return;
  platform::Transform& t = transform();
  platform::Vector3 local = t.LocalPosition();
  local.y = hit.point.y;
  t.SetLocalPosition(local);
  // Multiplied on the left, the turn from the present up axis to the normal is added to the
  // existing rotation instead of replacing it.
  t.SetRotation(platform::math::FromToRotation(t.Up(), hit.normal) * t.Rotation());
}
