// The start gate: holds every car for the first six seconds of a race scene while the
// mode's start message shows, then gives the start. Lives on the race scene's "GameLogic"
// object; drivers, engine sounds and the HUD ask it whether the race is running.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Sequence.h"
#include "vehicle/SalidaCarrera.h"

class GUICarrera;

class GestionarSalida : public platform::Component, public SalidaCarrera {
 public:
  bool salida_permitida = false;
  GUICarrera* script_informacion_gui_carrera = nullptr;  // same object

  bool GetSalidaPermitida() const override { return salida_permitida; }
  // Game seconds left before the start is given; 0 once it has been.
  double SegundosParaSalida() const;

  void OnStart() override;

 private:
  platform::Sequence Salida();

  double hora_salida_ = 0;  // game time at which the wait ends
};
