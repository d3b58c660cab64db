/*
 * Changes the height alone, and only when the ground search succeeds; otherwise the tree stays
 * where it is. PosicionarArbol does not depend on the component being enabled.
 */
#include "world/PosicionadorAlturaArbolEditor.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "world/SueloTerreno.h"

void PosicionadorAlturaArbolEditor::OnCreate() { SetEnabled(false); }

void PosicionadorAlturaArbolEditor::PosicionarArbol() {
  platform::RaycastHit hit;
  if (!SueloTerreno::Buscar(transform(), hit)) return;
  platform::Vector3 local = transform().LocalPosition();
  local.y = hit.point.y;
  transform().SetLocalPosition(local);
}
