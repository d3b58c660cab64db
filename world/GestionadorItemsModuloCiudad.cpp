/*
 * Makes a separate draw for each non-null point and instantiates at most one template there, at
 * the point's position and unrotated.
 */
#include "world/GestionadorItemsModuloCiudad.h"

#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

void GestionadorItemsModuloCiudad::OnStart() { ActivarItems(); }

// One draw of 0..19 per point: 0 a token, 1..9 credits, 10..19 nothing.
void GestionadorItemsModuloCiudad::ActivarItems() {
  platform::Scene& scene = object().scene();
  for (platform::Transform* punto : array_puntos) {
    if (!punto) continue;
    const int r = platform::Random::Range(0, 20);
    // Half of the twenty values end here, so below only 0 (token) and 1 to 9 (credits) remain.
    if (r >= 10) continue;
    scene.Instantiate(r == 0 ? prefab_item_fichas : prefab_item_creditos, punto->Position(),
                      platform::math::Identity());
  }
}
