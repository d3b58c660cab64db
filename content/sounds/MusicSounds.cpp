#include "content/sounds/MusicSounds.h"

#include <cmath>

using synth::Buffer;
using synth::kRate;
using synth::AddPartial;
using synth::SamplesIn;

namespace {

// Four bars of 4/4 at 120 beats a minute over C - Am - F - G, eight seconds.
constexpr double kBeat = 0.5;
constexpr double kBeats = 16;

struct Note {
  double beat;
  int midi;
};

// clang-format off
const Note kMelody[] = {
  {0, 76}, {1, 79}, {1.5, 81}, {2, 79}, {3, 76},        // C:  E G A G E
  {4, 72}, {5, 76}, {5.5, 74}, {6, 72}, {7, 69},        // Am: C E D C A
  {8, 69}, {8.5, 72}, {9, 74}, {10, 72}, {10.5, 69}, {11, 72},  // F: A C D C A C
  {12, 74}, {13, 76}, {13.5, 74}, {14, 71}, {15, 67},   // G:  D E D B G
};
const Note kBass[] = {
  {0, 36}, {2, 43}, {4, 45}, {6, 40}, {8, 41}, {10, 48}, {12, 43}, {14, 38},
};
const int kChords[4][3] = {
  {60, 64, 67},  // C
  {57, 60, 64},  // Am
  {53, 57, 60},  // F
  {55, 59, 62},  // G
};
// clang-format on

double Hz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

size_t At(double beat) { return SamplesIn(beat * kBeat); }

// A plucked voice: a few harmonics, the higher ones dying first.
void Pluck(Buffer& out, double beat, int midi, double amplitude, double decay) {
  const double hz = Hz(midi);
  AddPartial(out, At(beat), {hz, amplitude, decay}, true);
  AddPartial(out, At(beat), {hz * 2, amplitude * 0.35, decay * 0.5}, true);
  AddPartial(out, At(beat), {hz * 3, amplitude * 0.12, decay * 0.3}, true);
}

void HiHats(Buffer& out) {
  for (int i = 0; i < kBeats; ++i) {
    Buffer tick = synth::WhiteNoise(SamplesIn(0.04), 900 + i);
    synth::HighPassRing(tick, 6000);
    size_t start = At(i + 0.5);
    for (size_t k = 0; k < tick.size(); ++k) {
      const double gain = 0.05 * std::exp(-static_cast<double>(k) / (0.008 * kRate));
      out[(start + k) % out.size()] += static_cast<float>(gain * tick[k]);
    }
  }
}

}  // namespace

Buffer MenuMusicLoop() {
  Buffer out(At(kBeats));
  for (const Note& n : kMelody) Pluck(out, n.beat, n.midi, 0.5, 0.35);
  for (const Note& n : kBass) Pluck(out, n.beat, n.midi, 0.6, 0.5);
  for (int bar = 0; bar < 4; ++bar) {
    for (int midi : kChords[bar]) AddPartial(out, At(bar * 4.0), {Hz(midi), 0.18, 1.2, 0.08}, true);
  }
  HiHats(out);
  return out;
}

Buffer AmbientLoop(bool industrial) {
  const double seconds = 4.0;
  Buffer rumble = synth::WhiteNoise(SamplesIn(seconds), industrial ? 1201 : 1101);
  synth::LowPassRing(rumble, 180);
  Buffer traffic = synth::WhiteNoise(rumble.size(), industrial ? 1202 : 1102);
  synth::HighPassRing(traffic, 300);
  synth::LowPassRing(traffic, 1200);
  // Cars passing in the distance swell and fade in whole cycles per loop; industrial
  // sites add the hum of the mains.
  synth::Oscillator slow_swell(1 / seconds), quick_swell(3 / seconds, 1.0);
  synth::Oscillator mains(50), mains_overtone(100);
  const double hum = industrial ? 1.0 : 0.0;
  Buffer out(rumble.size());
  for (size_t i = 0; i < out.size(); ++i) {
    double swell = 0.6 + 0.25 * slow_swell.Next() + 0.15 * quick_swell.Next();
    double mains_hum = hum * (0.05 * mains.Next() + 0.03 * mains_overtone.Next());
    out[i] = static_cast<float>(3.0 * rumble[i] + swell * traffic[i] + mains_hum);
  }
  if (industrial) {
    for (auto [start, hz] : {std::pair{0.7, 347.0}, std::pair{2.9, 291.0}}) {
      for (double ratio : {1.0, 2.32, 4.25}) AddPartial(out, SamplesIn(start), {hz * ratio, 0.12 / ratio, 0.3}, true);
    }
  }
  return out;
}
