// A scene's own music track: starts after a delay and fades in to its final volume.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Sequence.h"

namespace platform {
class AudioSource;
}  // namespace platform

class MusicaEscena : public platform::Component {
 public:
  float retardo_desde_inicio_escena = 0;  // seconds, set on the scene object
  float volumen_inicio = 0;               // 0..1, set on the scene object
  float volumen_final = 1;                // 0..1, set on the scene object
  bool audio_iniciado = false;
  platform::AudioSource* este_audio_source = nullptr;  // the source on the same object

  void OnStart() override;
  void OnUpdate() override;

 private:
  platform::Sequence Iniciar();
};
