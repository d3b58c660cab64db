#include "vehicle/CamaraPersecucion.h"

#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"

CamaraPersecucion* CamaraPersecucion::Buscar() {
  platform::SceneObject* o = platform::Objects::Find("CamaraExterior");
  return o ? o->GetComponent<CamaraPersecucion>() : nullptr;
}
