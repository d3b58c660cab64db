// The race scene's sound switches: the player car's sound effects and the scene's music
// object, each on or off.
#pragma once

#include "platform/scene/Component.h"

namespace platform {
class SceneObject;
}  // namespace platform

class ControlSonidosPlayer;

class GestionSonidosEscena : public platform::Component {
 public:
  platform::SceneObject* musica_fondo = nullptr;  // holds the music source; set on the scene object
  bool musica_activada = false;
  bool efectos_activados = false;
  ControlSonidosPlayer* script_control_sonidos_player = nullptr;

  bool GetMusicaActivada() const { return musica_activada; }
  bool GetEfectosActivados() const { return efectos_activados; }
  void DesactivarSonidosFX();
  void ActivarSonidosFX();
  void DesactivarMusica();
  void ActivarMusica();

  void OnStart() override;
};
