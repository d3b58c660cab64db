#include "audio/MusicaEscena.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/sound/AudioSource.h"

void MusicaEscena::OnStart() {
  este_audio_source = object().GetComponent<platform::AudioSource>();
  StartSequence(Iniciar());
}

platform::Sequence MusicaEscena::Iniciar() {
  co_await platform::WaitSeconds(retardo_desde_inicio_escena);
  if (este_audio_source) {
    este_audio_source->SetVolume(volumen_inicio);
    este_audio_source->Play();
  }
  audio_iniciado = true;
}

// The fade rises by 1.0 volume per second of game time; the last step may pass the target.
void MusicaEscena::OnUpdate() {
  if (!audio_iniciado || !este_audio_source) return;
  if (este_audio_source->Volume() < volumen_final) {
    este_audio_source->SetVolume(este_audio_source->Volume() + platform::Time::DeltaTime());
  }
}
