/*
 * Looks up the race-end interface by object name; null without that object.
 */
#include "vehicle/FinCarrera.h"

#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"

FinCarrera* FinCarrera::Buscar() {
  platform::SceneObject* o = platform::Objects::Find("GameLogic");
  return o ? o->GetComponent<FinCarrera>() : nullptr;
}
