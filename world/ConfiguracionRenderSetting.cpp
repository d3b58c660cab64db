/*
 * Copies the fixed fog distances and density, together with this component's colours, sky and
 * light intensity, into the current render settings once at start. Without the light, the other
 * settings are still applied.
 */
#include "world/ConfiguracionRenderSetting.h"

#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"

void ConfiguracionRenderSetting::OnStart() {
  if (platform::SceneObject* objeto_luz = platform::Objects::Find("Luz_1")) {
    luz = objeto_luz->GetComponent<platform::Light>();
  }
  platform::RenderSettings& ajustes = platform::RenderSettings::Current();
  ajustes.fog_mode = platform::FogMode::exponential;
  ajustes.fog_start_distance = kInicioNiebla;
  ajustes.fog_end_distance = kFinNiebla;
  ajustes.fog_density = kDensidadNiebla;
  ajustes.fog_color = color_niebla_despejado;
  ajustes.skybox = skybox;
  // The other fog values are written even when fog is switched off.
  ajustes.fog = !desactivar_niebla;
  ajustes.ambient_light = iluminacion_color_despejado;
  if (luz) {
    luz->intensity = intensidad_luz_despejado;
    luz->shadows = platform::Light::Shadows::none;
  }
}
