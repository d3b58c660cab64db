// The simulated engine speed the engine sound follows: from road speed and gear while
// racing, and revved by the accelerator while the car waits at the start.
#pragma once

#include "platform/scene/Component.h"

class ControlCochePlayer;
class ParametrosCoche;
class SalidaCarrera;

class RPM : public platform::Component {
 public:
  float smooth_rpm = 10;
  float rpm = 0;
  bool rpm_modo_0 = false;  // full mode: start revving, smoothing, 1000..8000
  bool rpm_modo_1 = false;  // plain mode: straight from speed and gear
  ParametrosCoche* script_parametros_coche = nullptr;
  ControlCochePlayer* script_control_coche_player = nullptr;
  SalidaCarrera* script_gestionar_salida = nullptr;  // "GameLogic"

  float GetRpm() const { return rpm; }

  void OnCreate() override;
  void OnUpdate() override;

 private:
  float RpmMarcha() const;
  void ActualizarModoCompleto();
};
