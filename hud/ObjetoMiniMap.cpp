/*
 * Moves this object's transform after the target's through the same SeguimientoMiniMap helper that
 * the map camera uses.
 */
#include "hud/ObjetoMiniMap.h"

#include "hud/SeguimientoMiniMap.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"

void ObjetoMiniMap::OnStart() {
  // Read before the first Seguir, which passes it on.
  inclinacion_ = SeguimientoMiniMap::Inclinacion(transform());
  Target = platform::Objects::Find(NombreObjetivo);
  SeguirObjetivo = true;
  Seguir();
}

void ObjetoMiniMap::OnUpdate() {
  if (SeguirObjetivo) Seguir();
}

void ObjetoMiniMap::Seguir() {
  if (Target) SeguimientoMiniMap::Seguir(transform(), Target->transform(), inclinacion_);
}
