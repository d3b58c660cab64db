// The four engine recordings the player's cars choose from: seamless one-second loops
// of whole engine cycles, meant to be pitched from about 0.1 (idle rumble) to 1.5.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/sound/AudioClip.h"

struct EngineVoice {
  std::string path;
  int cycle_samples;   // one engine cycle; every partial is a harmonic of it
  int cycles;          // engine cycles in the loop
  int firings;         // firing pulses per cycle
  float unevenness;    // weight of the harmonics between the firing harmonics (burble)
  float formant_hz[2];  // exhaust resonances
  float formant_width_hz[2];
  float second_formant_gain;
  float roughness;  // cycle-to-cycle loudness jitter
  float rasp;       // noise burst at each firing
  float whine;      // a high harmonic, as of a turbo or straight-cut gears
  int whine_harmonic;
  unsigned seed;
};

const std::vector<EngineVoice>& EngineVoices();
std::shared_ptr<platform::AudioClip> EngineLoop(const EngineVoice& voice);
