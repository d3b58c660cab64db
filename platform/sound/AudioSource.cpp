/*
 * Keeps the playback state of a clip and its one-shots as positions stamped with a clock time, and
 * mirrors changes to device voices. Const queries work out the present state from the stored
 * position plus the elapsed time and change nothing. Calls that alter timing run Advance first,
 * which folds the elapsed time into the stored positions under the old settings. A one-shot's
 * voice goes to a spare list when the sound ends or is stopped, and the next one-shot reuses it.
 */
#include "platform/sound/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

namespace platform {

namespace {

// Sound runs in real time: pausing the game (time scale 0) does not freeze it.
double Now() { return Engine::Exists() ? Engine::Current().time().unscaled_time : 0.0; }

double LengthOf(const std::shared_ptr<const AudioClip>& clip) { return clip ? clip->Length() : 0.0; }

}  // namespace

AudioSource::~AudioSource() {
  AudioDevice::DeleteVoice(voice_);
  for (const OneShot& shot : one_shots_) AudioDevice::DeleteVoice(shot.voice);
  for (AudioDevice::Voice voice : spare_voices_) AudioDevice::DeleteVoice(voice);
}

bool AudioSource::CanSound() const { return !Destroyed() && Enabled() && object().ActiveInHierarchy(); }

// Clip seconds since the last Advance: 2 s of clock at pitch 1.5 give 3. A clock that went
// backwards counts as no time passed.
double AudioSource::Elapsed() const { return std::max(0.0, Now() - clock_) * pitch_; }

AudioSource::State AudioSource::MainState() const {
  if (!playing_) return {false, position_};
  double length = LengthOf(clip_);
  double position = position_ + Elapsed();
  if (length <= 0) return {false, 0.0};
  // Wraps over several passes: position 5 in a 2 s clip reads as 1.
  if (loop_) return {true, std::fmod(position, length)};
  if (position >= length) return {false, 0.0};
  return {true, position};
}

void AudioSource::Advance() {
  State main = MainState();
  if (playing_ && !main.playing) AudioDevice::Stop(voice_);
  playing_ = main.playing;
  position_ = main.position;
  // Read before clock_ is reset below, or the one-shots would gain nothing.
  double elapsed = Elapsed();
  for (OneShot& shot : one_shots_) shot.position += elapsed;
  // Unlike remove_if, a partition keeps the ended shots intact behind the split, so their voices
  // can still be collected.
  auto ended = std::stable_partition(one_shots_.begin(), one_shots_.end(), [](const OneShot& shot) {
    return shot.position < shot.clip->Length();
  });
  for (auto it = ended; it != one_shots_.end(); ++it) {
    AudioDevice::Stop(it->voice);
    if (it->voice != 0) spare_voices_.push_back(it->voice);
  }
  one_shots_.erase(ended, one_shots_.end());
  clock_ = Now();
}

AudioDevice::Voice AudioSource::TakeVoice() {
  if (spare_voices_.empty()) return AudioDevice::NewVoice();
  AudioDevice::Voice voice = spare_voices_.back();
  spare_voices_.pop_back();
  return voice;
}

void AudioSource::ConfigureVoices() {
  AudioDevice::Configure(voice_, Gain(1.0f), pitch_, loop_);
  for (const OneShot& shot : one_shots_) AudioDevice::Configure(shot.voice, Gain(shot.volume_scale), pitch_, false);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  if (clip == clip_) return;
  Advance();
  if (playing_) AudioDevice::Stop(voice_);
  playing_ = false;
  position_ = 0;
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::max(0.0f, volume);
  ConfigureVoices();
}

void AudioSource::SetPitch(float pitch) {
  // The time so far must be counted at the old pitch before the new one applies.
  Advance();
  pitch_ = std::max(0.0f, pitch);
  ConfigureVoices();
}

void AudioSource::SetLoop(bool loop) {
  // Wraps the position while the old flag holds; 5 s into a looping 2 s clip would otherwise count
  // as ended once looping is off.
  Advance();
  loop_ = loop;
  ConfigureVoices();
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  ConfigureVoices();
}

void AudioSource::Play() {
  if (!CanSound() || LengthOf(clip_) <= 0) return;
  Advance();
  position_ = playing_ ? 0.0 : position_;
  playing_ = true;
  // Asked for again at each Play while it is 0; without a voice the clip still runs on the clock.
  if (voice_ == 0) voice_ = AudioDevice::NewVoice();
  AudioDevice::Configure(voice_, Gain(1.0f), pitch_, loop_);
  AudioDevice::Start(voice_, *clip_, position_);
}

void AudioSource::Stop() {
  Advance();
  AudioDevice::Stop(voice_);
  playing_ = false;
  position_ = 0;
  for (const OneShot& shot : one_shots_) {
    AudioDevice::Stop(shot.voice);
    if (shot.voice != 0) spare_voices_.push_back(shot.voice);
  }
  one_shots_.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume_scale) {
  if (!CanSound() || LengthOf(clip) <= 0) return;
  Advance();
  OneShot shot{std::move(clip), 0.0, std::max(0.0f, volume_scale), TakeVoice()};
  AudioDevice::Configure(shot.voice, Gain(shot.volume_scale), pitch_, false);
  AudioDevice::Start(shot.voice, *shot.clip, 0.0);
  one_shots_.push_back(std::move(shot));
}

bool AudioSource::IsPlaying() const { return MainState().playing; }

int AudioSource::PlayingOneShots() const {
  double elapsed = Elapsed();
  return static_cast<int>(std::count_if(one_shots_.begin(), one_shots_.end(), [&](const OneShot& shot) {
    return shot.position + elapsed < shot.clip->Length();
  }));
}

double AudioSource::PlaybackPosition() const { return MainState().position; }

void AudioSource::SetPlaybackPosition(double seconds) {
  double length = LengthOf(clip_);
  if (length <= 0) return;
  Advance();
  // The upper bound is the largest double below the length: a position equal to the length would
  // count as finished.
  position_ = std::clamp(seconds, 0.0, std::nextafter(length, 0.0));
  if (playing_) AudioDevice::Seek(voice_, *clip_, position_);
}

void AudioSource::OnEnable() {
  if (play_on_enable_) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace platform
