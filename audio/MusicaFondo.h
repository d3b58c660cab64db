// The menu background music. Its object (tagged "ObjetoMusicaFondo") survives scene
// loads, so the music runs on unbroken from one menu to the next; a copy arriving with a
// later scene removes itself. Silent while the shared state says no menu music (races).
#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace platform {
class AudioClip;
class AudioSource;
}  // namespace platform

class MusicaFondo : public platform::Component {
 public:
  std::shared_ptr<const platform::AudioClip> sound_clip;  // set on the scene object
  platform::AudioSource* sound_source = nullptr;          // set on the scene object, or added

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
};
