/*
 * Runs once at start, so children added afterwards keep their own layer.
 */
#include "world/EstablecerLayer.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

void EstablecerLayer::OnStart() {
  for (platform::Transform* hijo : transform().Children()) hijo->object().SetLayer(kLayer);
}
