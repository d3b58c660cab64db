// The sound output: an OpenAL Soft device and context, opened on first use, once per
// process. Sources drive it through voices (one OpenAL source each). When no device can
// be opened every call is harmless and sources run on as their own headless twin.
// Headless runs and tests put ALSOFT_DRIVERS=null in the environment before the first
// sound, so OpenAL's null output mixes in silence and the same code path runs.
#pragma once

namespace platform {

class AudioClip;

class AudioDevice {
 public:
  using Voice = unsigned;  // 0 is no voice

  // Opens the device on the first call; false when there is none to open.
  static bool Available();

  static Voice NewVoice();
  static void DeleteVoice(Voice voice);
  // Plays `clip` on `voice` from `offset` seconds, replacing what it played before.
  static void Start(Voice voice, const AudioClip& clip, double offset);
  static void Stop(Voice voice);
  static void Seek(Voice voice, const AudioClip& clip, double offset);
  static void Configure(Voice voice, float gain, float pitch, bool loop);

  // What the device itself reports; it mixes in real time, so on the null output a
  // voice's offset advances with the wall clock.
  static bool VoicePlaying(Voice voice);
  static double VoiceOffset(Voice voice);
  static int PlayingVoices();
  static float ListenerGain();

  static void SetListenerGain(float gain);
  // Frees the device's copy of a clip's samples.
  static void ForgetClip(const AudioClip& clip);
};

}  // namespace platform
