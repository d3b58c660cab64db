#include "world/EstablecerLayerSegunMaterial.h"

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

// Reads each child's material as it stands: asking for a writable one would give every child
// its own " (Instance)" copy and move them all.
void EstablecerLayerSegunMaterial::OnStart() {
  for (const auto& material : array_materiales_para_sombra_projector) {
    if (!material) continue;
    const std::string copia = material->name + " (Instance)";
    for (platform::Transform* hijo : transform().Children()) {
      const auto* renderer = hijo->object().GetComponent<platform::MeshRenderer>();
      if (!renderer || !renderer->SharedMaterial()) continue;
      if (renderer->SharedMaterial()->name == copia) hijo->object().SetLayer(kLayer);
    }
  }
}
