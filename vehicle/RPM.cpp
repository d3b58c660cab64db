#include "vehicle/RPM.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "vehicle/ControlCochePlayer.h"
#include "vehicle/ParametrosCoche.h"
#include "vehicle/SalidaCarrera.h"

namespace {

constexpr float kRpmPorVelocidad = 80.0f;   // rpm per m/s, before the gear ratio
constexpr float kRpmMinimas = 1000.0f;       // idle
constexpr float kRpmMaximas = 8000.0f;       // limiter
constexpr float kAceleracionEnParado = 20000.0f;  // rpm per second revving on the grid
constexpr float kCaidaEnParado = 0.1f;       // share of the gap to idle lost per frame

}  // namespace

void RPM::OnCreate() {
  script_parametros_coche = object().GetComponent<ParametrosCoche>();
  script_control_coche_player = object().GetComponent<ControlCochePlayer>();
  script_gestionar_salida = SalidaCarrera::Buscar();
}

float RPM::RpmMarcha() const {
  if (!script_parametros_coche || !script_control_coche_player) return 0;
  const float v = script_control_coche_player->GetVelocidadRigidbody();
  return std::fabs(v * kRpmPorVelocidad) *
         script_parametros_coche->GetGearRatio(script_control_coche_player->GetMarchaActual());
}

void RPM::OnUpdate() {
  if (rpm_modo_0) {
    ActualizarModoCompleto();
  } else if (rpm_modo_1) {
    rpm = RpmMarcha();
  }
}

// With no start gate in the scene the race is taken as running.
void RPM::ActualizarModoCompleto() {
  const bool salida = !script_gestionar_salida || script_gestionar_salida->GetSalidaPermitida();
  if (salida) {
    rpm = platform::math::Lerp(rpm, RpmMarcha(), smooth_rpm);
  } else if (script_control_coche_player && script_control_coche_player->GetInputMotor() > 0) {
    rpm += kAceleracionEnParado * platform::Time::DeltaTime();
  } else {
    rpm = platform::math::Lerp(rpm, kRpmMinimas, kCaidaEnParado);
  }
  rpm = std::clamp(rpm, kRpmMinimas, kRpmMaximas);
}
