/*
 * Finds the start gate by object name and interface, caching nothing between calls.
 */
#include "vehicle/SalidaCarrera.h"

#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"

SalidaCarrera* SalidaCarrera::Buscar() {
  platform::SceneObject* o = platform::Objects::Find("GameLogic");
  return o ? o->GetComponent<SalidaCarrera>() : nullptr;
}
