#include "platform/sound/AudioDevice.h"

#include <al.h>
#include <alc.h>

#include <algorithm>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "platform/scene/Log.h"
#include "platform/sound/AudioClip.h"
#include "platform/sound/AudioListener.h"

namespace platform {

namespace {

// Gains above 1 are allowed (an impact may ask for 2); OpenAL clamps a source to its
// maximum gain, which defaults to 1.
constexpr float kMaxSourceGain = 4.0f;

struct Device {
  bool tried = false;
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::unordered_map<const AudioClip*, ALuint> buffers;
  std::vector<ALuint> voices;

  bool Open() {
    tried = true;
    device = alcOpenDevice(nullptr);
    if (!device) {
      Log::Line("No sound device; sounds run silent");
      return false;
    }
    context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
      Log::Line("The sound device gave no context; sounds run silent");
      if (context) alcDestroyContext(context);
      alcCloseDevice(device);
      device = nullptr;
      context = nullptr;
      return false;
    }
    alListenerf(AL_GAIN, AudioListener::Volume());
    std::atexit(CloseAtExit);
    return true;
  }

  // Whatever still holds a voice or a clip at exit finds the device gone and lets go
  // quietly; OpenAL itself complains about a device left open.
  static void CloseAtExit();

  bool Ready() const { return context != nullptr; }

  ALuint BufferFor(const AudioClip& clip) {
    auto found = buffers.find(&clip);
    if (found != buffers.end()) return found->second;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const auto& samples = clip.Samples();
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(int16_t)),
                 clip.SampleRate());
    buffers.emplace(&clip, buffer);
    return buffer;
  }
};

// Never destroyed, only closed: clips in the resource registry and sources in static
// holders may outlive it, and must still find it to learn that it is closed.
Device& TheDevice() {
  static Device* device = new Device();
  return *device;
}

void Device::CloseAtExit() {
  Device& d = TheDevice();
  if (!d.Ready()) return;
  for (ALuint voice : d.voices) {
    alSourceStop(voice);
    alDeleteSources(1, &voice);
  }
  for (const auto& [clip, buffer] : d.buffers) alDeleteBuffers(1, &buffer);
  d.voices.clear();
  d.buffers.clear();
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(d.context);
  alcCloseDevice(d.device);
  d.context = nullptr;
  d.device = nullptr;
}

// The device once it is open; null before the first Available() and without a device.
Device* Live() {
  Device& d = TheDevice();
  return d.Ready() ? &d : nullptr;
}

ALfloat ClampOffset(const AudioClip& clip, double offset) {
  double last = clip.Length() - 1.0 / std::max(1, clip.SampleRate());
  return static_cast<ALfloat>(std::clamp(offset, 0.0, std::max(0.0, last)));
}

}  // namespace

bool AudioDevice::Available() {
  Device& d = TheDevice();
  if (!d.tried) d.Open();
  return d.Ready();
}

AudioDevice::Voice AudioDevice::NewVoice() {
  if (!Available()) return 0;
  ALuint source = 0;
  alGetError();  // only the error of this call counts: OpenAL runs out of sources at some point
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) return 0;
  alSourcef(source, AL_MAX_GAIN, kMaxSourceGain);
  // Sounds are not placed in space: every source sits on the listener.
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  TheDevice().voices.push_back(source);
  return source;
}

void AudioDevice::DeleteVoice(Voice voice) {
  Device* d = Live();
  if (!d || voice == 0) return;
  alSourceStop(voice);
  alDeleteSources(1, &voice);
  std::erase(d->voices, voice);
}

void AudioDevice::Start(Voice voice, const AudioClip& clip, double offset) {
  Device* d = Live();
  if (!d || voice == 0 || clip.Samples().empty()) return;
  alSourceStop(voice);
  alSourcei(voice, AL_BUFFER, static_cast<ALint>(d->BufferFor(clip)));
  alSourcef(voice, AL_SEC_OFFSET, ClampOffset(clip, offset));
  alSourcePlay(voice);
}

void AudioDevice::Stop(Voice voice) {
  if (Live() && voice != 0) alSourceStop(voice);
}

void AudioDevice::Seek(Voice voice, const AudioClip& clip, double offset) {
  if (Live() && voice != 0) alSourcef(voice, AL_SEC_OFFSET, ClampOffset(clip, offset));
}

void AudioDevice::Configure(Voice voice, float gain, float pitch, bool loop) {
  if (!Live() || voice == 0) return;
  alSourcef(voice, AL_GAIN, std::max(0.0f, gain));
  // OpenAL takes no pitch of 0; a frozen source is left at the smallest step it mixes.
  alSourcef(voice, AL_PITCH, std::max(pitch, 1e-3f));
  alSourcei(voice, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

bool AudioDevice::VoicePlaying(Voice voice) {
  if (!Live() || voice == 0) return false;
  ALint state = AL_STOPPED;
  alGetSourcei(voice, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

double AudioDevice::VoiceOffset(Voice voice) {
  if (!Live() || voice == 0) return 0;
  ALfloat offset = 0;
  alGetSourcef(voice, AL_SEC_OFFSET, &offset);
  return offset;
}

int AudioDevice::PlayingVoices() {
  Device* d = Live();
  if (!d) return 0;
  return static_cast<int>(std::count_if(d->voices.begin(), d->voices.end(), VoicePlaying));
}

float AudioDevice::ListenerGain() {
  if (!Live()) return AudioListener::Volume();
  ALfloat gain = 0;
  alGetListenerf(AL_GAIN, &gain);
  return gain;
}

void AudioDevice::SetListenerGain(float gain) {
  if (Live()) alListenerf(AL_GAIN, std::max(0.0f, gain));
}

void AudioDevice::ForgetClip(const AudioClip& clip) {
  Device* live = Live();
  if (!live) return;
  Device& d = *live;
  auto found = d.buffers.find(&clip);
  if (found == d.buffers.end()) return;
  // A voice still holding the buffer would keep it alive in OpenAL; detach it first.
  for (ALuint voice : d.voices) {
    ALint buffer = 0;
    alGetSourcei(voice, AL_BUFFER, &buffer);
    if (static_cast<ALuint>(buffer) == found->second) {
      alSourceStop(voice);
      alSourcei(voice, AL_BUFFER, 0);
    }
  }
  alDeleteBuffers(1, &found->second);
  d.buffers.erase(found);
}

}  // namespace platform
