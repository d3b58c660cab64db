/*
 * Registers each light for its whole lifetime and picks the one that lights the scene.
 */
#include "platform/render/Light.h"

#include "platform/render/RenderRegistry.h"
#include "platform/scene/Transform.h"

namespace platform {

Light::Light() { RenderRegistry::Add(this); }

Light::~Light() { RenderRegistry::Remove(this); }

Vector3 Light::Direction() const { return math::Normalized(transform().Forward()); }

Light* Light::Main() {
  for (Light* light : RenderRegistry::All<Light>()) {
    // Disabled lights stay registered, so they have to be skipped here.
    if (light->IsActiveAndEnabled()) return light;
  }
  return nullptr;
}

}  // namespace platform
