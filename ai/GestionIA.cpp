#include "ai/GestionIA.h"

#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

void GestionIA::OnStart() { player = platform::Objects::FindWithTag("Player"); }

// With no player there is no distance to go by: the block stays as it is.
void GestionIA::OnUpdate() {
  const double ahora = platform::Time::GameTime();
  if (ahora < tiempo || !bloque_ia_ciudad) return;
  tiempo = ahora + kPeriodo;
  const platform::SceneObject* p = player.get();
  if (!p) return;
  const float distancia = glm::length(p->transform().Position() - bloque_ia_ciudad->transform().Position());
  const bool cerca = distancia <= kDistanciaActivacion;
  if (bloque_ia_ciudad->ActiveSelf() != cerca) bloque_ia_ciudad->SetActive(cerca);
}
