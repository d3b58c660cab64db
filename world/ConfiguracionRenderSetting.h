// The race scene's clear-weather look, set before the first frame: exponential fog, the
// sky, the ambient light and the sun "Luz_1" (its intensity; no shadows).
#pragma once

#include <memory>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace platform {
class Light;
class Material;
}  // namespace platform

class ConfiguracionRenderSetting : public platform::Component {
 public:
  static constexpr float kDensidadNiebla = 0.0015f;
  static constexpr float kInicioNiebla = 500;
  static constexpr float kFinNiebla = 1000;

  platform::Color iluminacion_color_despejado{0.35f, 0.37f, 0.42f, 1};
  platform::Color color_niebla_despejado{0.75f, 0.8f, 0.85f, 1};
  float intensidad_luz_despejado = 1;
  float inicio_distancia_niebla = 0;  // kept for the scenes that set it; the fog uses its own distances
  float fin_distancia_niebla = 1000;
  bool desactivar_niebla = false;
  std::shared_ptr<platform::Material> skybox;
  platform::Light* luz = nullptr;  // of "Luz_1"

  void OnStart() override;
};
