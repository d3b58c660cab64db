/*
 * Spawns a car for each spawn point and records it, with its control script, under the point's
 * index. Both arrays are sized before any car is made, so a cell stays null when its car could not
 * be created, and callers of GetCocheIA must expect null there as well as for an index out of
 * range.
 */
#include "ai/BloqueIA.h"

#include "ai/ControlCocheIASimple.h"
#include "ai/Waypoint.h"
#include "platform/scene/Objects.h"
#include "platform/scene/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

platform::SceneObject* BloqueIA::GetCocheIA(int indice) const {
  if (indice < 0 || indice >= GetNumeroCochesIA()) return nullptr;
  return array_coches_ia[indice];
}

void BloqueIA::OnStart() {
  array_coches_ia.assign(array_puntos_instanciar_coches_ia.size(), nullptr);
  array_scripts_coches_ia.assign(array_puntos_instanciar_coches_ia.size(), nullptr);
  // With no templates there is no index to draw. The arrays keep their nulls, so GetNumeroCochesIA
  // still counts the spawn points.
  if (array_prefab_coches_ia.empty()) return;
  for (size_t i = 0; i < array_puntos_instanciar_coches_ia.size(); ++i) InstanciarCoche(i);
}

// A missing spawn point or template leaves its cell empty.
void BloqueIA::InstanciarCoche(size_t indice) {
  platform::Transform* punto = array_puntos_instanciar_coches_ia[indice];
  if (!punto) return;
  const int plantilla = platform::Random::Range(0, static_cast<int>(array_prefab_coches_ia.size()));
  platform::SceneObject* coche =
      platform::Objects::Instantiate(array_prefab_coches_ia[plantilla], punto->Position(), punto->Rotation());
  if (!coche) return;
  auto* control = coche->GetComponent<ControlCocheIASimple>();
  // The first waypoint sits on the spawn point's own object. A car without the control script is
  // still recorded, with a null in the script array.
  if (control) control->SetWaypointActivo(punto->object().GetComponent<Waypoint>());
  if (contenedor_coches_ia) coche->transform().SetParent(contenedor_coches_ia);
  array_coches_ia[indice] = coche;
  array_scripts_coches_ia[indice] = control;
}
