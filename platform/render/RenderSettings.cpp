/*
 * Keeps one shared set of scene settings and answers the sky gradient's colours from the sky
 * material, falling back property by property.
 */
#include "platform/render/RenderSettings.h"

namespace platform {

namespace {

Color SkyProperty(const RenderSettings& s, const char* property, Color fallback) {
  return s.skybox && s.skybox->HasColor(property) ? s.skybox->GetColor(property) : fallback;
}

}  // namespace

RenderSettings& RenderSettings::Current() {
  static RenderSettings settings;
  return settings;
}

// Assigns over the same object, so references from Current() stay valid.
void RenderSettings::Reset() { Current() = RenderSettings{}; }

Color RenderSettings::SkyColor() const { return SkyProperty(*this, "_SkyColor", kDefaultSky); }
Color RenderSettings::HorizonColor() const { return SkyProperty(*this, "_HorizonColor", kDefaultHorizon); }
Color RenderSettings::GroundColor() const { return SkyProperty(*this, "_GroundColor", kDefaultGround); }

}  // namespace platform
