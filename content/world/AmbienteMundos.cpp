#include "content/world/AmbienteMundos.h"

#include <array>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "world/ConfiguracionRenderSetting.h"

namespace {

// In the scenarios' order: the city's clear day; the port's sea air, bluer and brighter; the
// industrial zone's smog, warm and dim; the skeleton city's building-site dust; the depot's
// clear day; the airport's wide, crisp sky.
constexpr std::array<AmbienteMundo, 6> kAmbientes = {{
    {{0.35f, 0.37f, 0.42f, 1}, {0.75f, 0.80f, 0.85f, 1}, 1},
    {{0.32f, 0.36f, 0.43f, 1}, {0.64f, 0.75f, 0.86f, 1}, 1.05f},
    {{0.38f, 0.35f, 0.31f, 1}, {0.72f, 0.68f, 0.60f, 1}, 0.85f},
    {{0.37f, 0.36f, 0.34f, 1}, {0.80f, 0.77f, 0.70f, 1}, 0.95f},
    {{0.35f, 0.36f, 0.40f, 1}, {0.74f, 0.78f, 0.82f, 1}, 1},
    {{0.34f, 0.37f, 0.43f, 1}, {0.80f, 0.86f, 0.93f, 1}, 1.1f},
}};

}  // namespace

const AmbienteMundo& AmbienteMundos::De(TipoEscenarioDesafio escenario) {
  const auto i = static_cast<size_t>(escenario);
  return kAmbientes[i < kAmbientes.size() ? i : 0];
}

void AmbienteMundos::Poner(platform::SceneObject& raiz, TipoEscenarioDesafio escenario) {
  const AmbienteMundo& a = De(escenario);
  platform::SceneObject* objeto = raiz.scene().CreateObject("ConfiguracionRenderSetting", &raiz);
  auto* ajustes = objeto->AddComponent<ConfiguracionRenderSetting>();
  ajustes->iluminacion_color_despejado = a.ambiente;
  ajustes->color_niebla_despejado = a.niebla;
  ajustes->intensidad_luz_despejado = a.sol;
}
