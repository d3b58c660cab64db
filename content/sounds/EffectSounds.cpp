#include "content/sounds/EffectSounds.h"

#include <algorithm>
#include <cmath>

using synth::Buffer;
using synth::kPi;
using synth::kRate;
using synth::AddPartial;
using synth::SamplesIn;

namespace {

// Short linear fades at both ends of a one-shot, so it neither starts nor ends on a step.
void FadeEnds(Buffer& buffer, double seconds) {
  const size_t n = std::min(SamplesIn(seconds), buffer.size() / 2);
  for (size_t i = 0; i < n; ++i) {
    float g = static_cast<float>(i) / n;
    buffer[i] *= g;
    buffer[buffer.size() - 1 - i] *= g;
  }
}

// A burst of filtered noise starting at `start`, decaying with `decay` seconds.
void AddNoiseBurst(Buffer& buffer, size_t start, double decay, double amplitude, double low_hz, double high_hz,
                   uint32_t seed, bool wrap) {
  const size_t length = SamplesIn(decay * 7);
  Buffer burst = synth::WhiteNoise(length, seed);
  synth::HighPassRing(burst, low_hz);
  synth::LowPassRing(burst, high_hz);
  const double fall = std::exp(-1.0 / (decay * kRate));
  double gain = amplitude;
  for (size_t i = 0; i < length; ++i, gain *= fall) {
    size_t at = start + i;
    if (at >= buffer.size()) {
      if (!wrap) break;
      at %= buffer.size();
    }
    buffer[at] += static_cast<float>(gain * burst[i]);
  }
}

// A tone whose frequency swings as `hz(t)`; `harmonics` weights the partials of its
// waveform. Seamless when the loop holds whole cycles of the mean frequency and of each swing.
template <class Frequency>
Buffer SweptTone(double seconds, Frequency hz, std::initializer_list<double> harmonics) {
  Buffer out(SamplesIn(seconds));
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    double value = 0;
    int k = 1;
    for (double weight : harmonics) value += weight * std::sin(k++ * phase);
    out[i] = static_cast<float>(value);
    phase = std::fmod(phase + 2 * kPi * hz(static_cast<double>(i) / kRate) / kRate, 2 * kPi);
  }
  return out;
}

}  // namespace

// Stones popping under the tyres over a gritty hiss.
Buffer GravelLoop() {
  const size_t length = SamplesIn(1.2);
  Buffer out = synth::WhiteNoise(length, 101);
  synth::LowPassRing(out, 2500);
  for (float& s : out) s *= 0.25f;
  synth::Noise place(202);
  for (int i = 0; i < 90; ++i) {
    size_t at = static_cast<size_t>((place.Next() * 0.5f + 0.5f) * (length - 1));
    double amplitude = 0.4 + 0.6 * std::abs(place.Next());
    AddNoiseBurst(out, at, 0.004 + 0.004 * std::abs(place.Next()), amplitude, 600, 5000, 300 + i, true);
  }
  synth::HighPassRing(out, 150);
  return out;
}

// A squeal near 1 kHz with a wandering vibrato (whole cycles per second) over tyre hiss.
Buffer SkidLoop() {
  auto hz = [](double t) { return 1000 + 40 * std::sin(2 * kPi * 6 * t) + 15 * std::sin(2 * kPi * 11 * t); };
  Buffer out = SweptTone(1.0, hz, {1.0, 0.35, 0.12});
  Buffer hiss = synth::WhiteNoise(out.size(), 404);
  synth::HighPassRing(hiss, 1500);
  synth::LowPassRing(hiss, 4000);
  for (size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double wobble = 0.85 + 0.15 * std::sin(2 * kPi * 4 * t);
    out[i] = static_cast<float>(wobble * out[i] + 1.2 * hiss[i]);
  }
  return out;
}

// A wail that rises and falls once every two seconds.
Buffer SirenLoop() {
  auto hz = [](double t) { return 950 - 350 * std::cos(2 * kPi * t / 2.0); };
  return SweptTone(2.0, hz, {1.0, 0.0, 0.33, 0.0, 0.2});
}

// The police car's two tones, half a second each; both hold whole cycles, so it loops cleanly.
Buffer TwoToneSirenLoop() {
  auto hz = [](double t) { return t < 0.5 ? 660.0 : 880.0; };
  return SweptTone(1.0, hz, {1.0, 0.0, 0.33, 0.0, 0.2});
}

// A body thud falling in pitch, the crunch of panels and a short metallic ring.
Buffer ImpactHit() {
  Buffer out(SamplesIn(0.6));
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    out[i] = static_cast<float>(std::exp(-t / 0.08) * std::sin(phase));
    phase += 2 * kPi * (45 + 65 * std::exp(-t / 0.05)) / kRate;
  }
  AddNoiseBurst(out, 0, 0.04, 0.9, 200, 3000, 505, false);
  for (double hz : {523.0, 1187.0, 1931.0, 2777.0}) AddPartial(out, SamplesIn(0.004), {hz, 0.12, 0.15}, false);
  FadeEnds(out, 0.01);
  return out;
}

// Gas rushing through a band that sweeps up as the boost kicks in, over a low rumble.
Buffer NitroBurst() {
  const double seconds = 2.5;
  Buffer noise = synth::WhiteNoise(SamplesIn(seconds), 606);
  Buffer out(noise.size());
  double low = 0, band = 0;  // state-variable filter
  for (size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double centre = 300 + 2200 * (1 - std::exp(-t / 0.25)) - 400 * (t / seconds);
    double f = 2 * std::sin(kPi * centre / kRate);
    low += f * band;
    double high = noise[i] - low - 0.35 * band;
    band += f * high;
    double envelope = std::min(1.0, t / 0.08) * std::min(1.0, (seconds - t) / 1.0);
    double rumble = 0.3 * std::sin(2 * kPi * 60 * t) * std::exp(-t / 0.6);
    out[i] = static_cast<float>(envelope * (band + rumble));
  }
  return out;
}

Buffer ButtonClick() {
  Buffer out(SamplesIn(0.12));
  AddPartial(out, 0, {1800, 1.0, 0.012, 0.0005}, false);
  AddPartial(out, 0, {3600, 0.3, 0.006, 0.0005}, false);
  AddNoiseBurst(out, 0, 0.0015, 0.5, 2000, 8000, 707, false);
  FadeEnds(out, 0.002);
  return out;
}

// Two rising bell notes (B5, E6).
Buffer HudChime() {
  Buffer out(SamplesIn(0.45));
  for (auto [start, hz] : {std::pair{0.0, 987.77}, std::pair{0.07, 1318.51}}) {
    size_t at = SamplesIn(start);
    AddPartial(out, at, {hz, 1.0, 0.1}, false);
    AddPartial(out, at, {hz * 2, 0.3, 0.06}, false);
    AddPartial(out, at, {hz * 3, 0.1, 0.04}, false);
  }
  FadeEnds(out, 0.005);
  return out;
}

// The drawer's clatter, then two bells (G6, B6); bell partials sit at inharmonic ratios.
Buffer CashRegister() {
  Buffer out(SamplesIn(0.9));
  AddNoiseBurst(out, 0, 0.01, 0.6, 800, 4000, 808, false);
  AddNoiseBurst(out, SamplesIn(0.05), 0.012, 0.5, 600, 3500, 809, false);
  const size_t ring = SamplesIn(0.1);
  for (auto [ratio, amplitude] : {std::pair{1.0, 1.0}, std::pair{2.76, 0.5}, std::pair{5.4, 0.25}}) {
    AddPartial(out, ring, {1568.0 * ratio, amplitude, 0.25 / ratio + 0.05}, false);
    AddPartial(out, ring + SamplesIn(0.01), {1975.5 * ratio, 0.6 * amplitude, 0.22 / ratio + 0.05}, false);
  }
  FadeEnds(out, 0.01);
  return out;
}
