/*
 * Sets up one looping music source that outlives its scene: creation settles which copy stays,
 * start configures and plays the source, and each update applies the shared menu music flag.
 */
#include "audio/MusicaFondo.h"

#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/AudioSource.h"
#include "state/VariablesGlobales.h"

namespace {

const char* const kTagMusicaFondo = "ObjetoMusicaFondo";
constexpr float kVolumenMusica = 0.5f;

}  // namespace

// The object carried over from an earlier scene keeps playing; this later copy goes.
void MusicaFondo::OnCreate() {
  platform::Objects::KeepOnLoad(&object());
  // The count includes this object once tagged, so 1 is normal and 2 means another was there
  // already.
  if (platform::Objects::FindAllWithTag(kTagMusicaFondo).size() > 1) {
    platform::Objects::Destroy(&object());
    return;
  }
  // A source already on the object is not stored here: sound_source must then come set from the
  // scene, or OnStart and OnUpdate do nothing.
  if (!object().GetComponent<platform::AudioSource>()) sound_source = object().AddComponent<platform::AudioSource>();
}

void MusicaFondo::OnStart() {
  if (!sound_source) return;
  if (auto* fuente = sound_source->object().GetComponent<platform::AudioSource>()) fuente->SetVolume(kVolumenMusica);
  sound_source->SetClip(sound_clip);
  sound_source->SetLoop(true);
  if (!sound_source->IsPlaying()) sound_source->Play();
}

void MusicaFondo::OnUpdate() {
  // Read on every update, so whoever changes the flag need not call this object.
  if (sound_source) sound_source->SetMute(!VariablesGlobales::reproducir_musica_menus);
}
