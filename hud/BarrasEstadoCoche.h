// The car's status panel of the car selection and upgrade screens: for top speed,
// acceleration, grip and nitro a bar of the car's own figure and a second bar with its
// bought upgrades, both growing smoothly from zero, and a readout of each figure with
// its upgrades. The screens say which car to show and when to grow the bars again.
#pragma once

#include <array>

#include "platform/scene/Component.h"
#include "platform/scene/Sequence.h"

namespace platform {
class ScreenImage;
class ScreenText;
}  // namespace platform

class BarrasEstadoCoche : public platform::Component {
 public:
  static constexpr int kParametros = 4;  // top speed, acceleration, grip, nitro

  // Set on the panel's scene object.
  std::array<platform::ScreenText*, kParametros> array_guitex_hud_numerico_barras_estado{};
  std::array<int, kParametros> array_hud_numerico_barras_estado{};  // upgrade levels, on each refresh
  platform::ScreenImage* fondo_barra_velocidad_maxima_coche = nullptr;  // its width is 100 units
  platform::ScreenImage* barra_velocidad_maxima_coche = nullptr;
  platform::ScreenImage* barra_aceleracion_coche = nullptr;
  platform::ScreenImage* barra_agarre_coche = nullptr;
  platform::ScreenImage* barra_nitro_coche = nullptr;
  platform::ScreenImage* barra_velocidad_maxima_coche_mejora = nullptr;
  platform::ScreenImage* barra_aceleracion_coche_mejora = nullptr;
  platform::ScreenImage* barra_agarre_coche_mejora = nullptr;
  platform::ScreenImage* barra_nitro_coche_mejora = nullptr;
  float factor_conversion = 0;  // pixels per unit
  float smooth = 2;             // 1/s
  bool escalar_barras = false;
  float size_barra_objetivo = 0;  // units: the goal of the bar being updated
  int indice_coche = 0;
  int indice_clase = 0;  // 1..4

  void SetDatosCoche(int i_clase, int i_coche);
  // Reads the car's upgrade levels and rewrites the four readouts.
  void EstablecerHUDNumericoBarrasEstadoCoche(int clase, int coche);
  // All eight bars back to nothing, to grow again.
  void ReescalarBarras();

  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  // Base bars in parameter order, then the upgrade bars in the same order.
  std::array<platform::ScreenImage*, 2 * kParametros> Barras() const;
  platform::Sequence Iniciar();

  bool iniciado_ = false;  // the start sequence has been begun
};
