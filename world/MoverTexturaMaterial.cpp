#include "world/MoverTexturaMaterial.h"

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

void MoverTexturaMaterial::OnStart() { rend = object().GetComponent<platform::MeshRenderer>(); }

// From the clock rather than summed frame by frame, so the surface never drifts off its rate.
void MoverTexturaMaterial::OnUpdate() {
  offset = static_cast<float>(platform::Time::GameTime()) * scrollSpeed;
  if (!mat) return;
  mat->SetTextureOffset(platform::Material::kMainTex, platform::Vector2(offset, 0));
  mat->SetTextureOffset(kRelieve, platform::Vector2(offset * 0.5f, 0));
}
