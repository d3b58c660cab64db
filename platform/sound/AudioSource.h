// A sound source on a scene object: one clip that plays (once or looping) and any number
// of one-shots layered over it, with volume, pitch and mute over all of them.
//
// What game code sees (playing or not, the playback position) runs on the engine's
// unscaled frame clock, pitch included, so it is the same with a real device, OpenAL's
// null output or no device at all; the device only renders it. As with OpenAL, Play on a
// stopped source starts from its playback position (0 after Stop or after the clip ran
// out, or where SetPlaybackPosition put it) and Play on a playing source restarts it.
// Sources are not placed in space. An inactive or disabled source makes no sound: it
// stops when it is disabled and ignores Play and PlayOneShot until it is enabled again.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/sound/AudioClip.h"
#include "platform/sound/AudioDevice.h"

namespace platform {

class AudioSource : public Component {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  // A different clip stops the current one and rewinds.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
  // 1 as recorded; above 1 amplifies; negative counts as 0.
  void SetVolume(float volume);
  float Volume() const { return volume_; }
  // Playback speed (and so frequency) factor; negative counts as 0, which freezes it.
  void SetPitch(float pitch);
  float Pitch() const { return pitch_; }
  void SetLoop(bool loop);
  bool Loop() const { return loop_; }
  // A muted source goes on playing in silence.
  void SetMute(bool mute);
  bool Mute() const { return mute_; }
  void SetPlayOnEnable(bool play) { play_on_enable_ = play; }
  bool PlayOnEnable() const { return play_on_enable_; }

  void Play();
  // Stops the clip and every one-shot, and rewinds.
  void Stop();
  // Plays `clip` once at volume x `volume_scale`, beside whatever plays already.
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume_scale = 1.0f);

  // The source's own clip (one-shots aside).
  bool IsPlaying() const;
  int PlayingOneShots() const;
  // Seconds into the clip.
  double PlaybackPosition() const;
  void SetPlaybackPosition(double seconds);

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct OneShot {
    std::shared_ptr<const AudioClip> clip;
    double position;
    float volume_scale;
    AudioDevice::Voice voice;
  };
  struct State {
    bool playing;
    double position;
  };

  bool CanSound() const;
  double Elapsed() const;
  State MainState() const;
  // Brings the stored state up to now, drops what ran out, and starts the clock afresh.
  void Advance();
  AudioDevice::Voice TakeVoice();
  void ConfigureVoices();
  float Gain(float volume_scale) const { return mute_ ? 0.0f : volume_ * volume_scale; }

  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool mute_ = false;
  bool play_on_enable_ = false;

  bool playing_ = false;
  double position_ = 0;  // at clock_
  double clock_ = 0;     // unscaled engine time of the last Advance
  std::vector<OneShot> one_shots_;
  AudioDevice::Voice voice_ = 0;
  std::vector<AudioDevice::Voice> spare_voices_;
};

}  // namespace platform
