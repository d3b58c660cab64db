#include "platform/sound/AudioListener.h"

#include <algorithm>

#include "platform/sound/AudioDevice.h"

namespace platform {

namespace {

float g_volume = 1.0f;

}  // namespace

// The device picks the volume up when it opens; no need to open it here.
void AudioListener::SetVolume(float volume) {
  g_volume = std::max(0.0f, volume);
  AudioDevice::SetListenerGain(g_volume);
}

float AudioListener::Volume() { return g_volume; }

}  // namespace platform
