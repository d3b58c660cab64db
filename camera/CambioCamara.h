// The camera button of the race HUD (on "GameLogic"): each press cycles the chase camera
// through three views by giving it another height and distance, and hushes the game for
// a moment so the cut does not come with a jolt of sound.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Sequence.h"

namespace platform {
class SceneObject;
class ScreenImage;
}  // namespace platform

class CarSmoothFollow;

class CambioCamara : public platform::Component {
 public:
  platform::ScreenImage* boton_cambio_camara = nullptr;  // set on the scene object
  bool boton_cambio_camara_pulsado = false;
  int estado_camara = 0;  // current view, 0..2
  CarSmoothFollow* script_camara_exterior = nullptr;
  platform::SceneObject* camara_exterior = nullptr;  // "CamaraExterior"

  int GetEstadoCamara() const { return estado_camara; }
  void CambiarSiguienteVistaCamara();
  platform::Sequence DesactivarActivarAudioJuego();

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
};
