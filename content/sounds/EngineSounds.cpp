#include "content/sounds/EngineSounds.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "content/sounds/Synth.h"

using synth::Buffer;
using synth::kPi;
using synth::kRate;

namespace {

// A V8 burble, a plain four, a raspy screamer and a smooth turbo six. Firing rates at
// pitch 1 (22050 / cycle_samples x firings) are 184, 210, 263 and 225 Hz, so the cars'
// engines differ in note as well as in colour.
// clang-format off
const std::vector<EngineVoice> kVoices = {
  // path                                  cycle cycles fire uneven formants Hz  widths Hz  gain2 rough rasp  whine harm seed
  {"MotorUsadosCochesJuego/SonidoCoche_0", 480,  46,   4,  0.45, {320, 850},  {110, 260}, 0.50, 0.25, 0.12, 0.00, 0,  11},
  {"MotorUsadosCochesJuego/SonidoCoche_1", 210, 105,   2,  0.15, {480, 1400}, {160, 400}, 0.40, 0.12, 0.10, 0.00, 0,  23},
  {"MotorUsadosCochesJuego/SonidoCoche_2", 168, 131,   2,  0.10, {780, 2300}, {240, 600}, 0.60, 0.18, 0.30, 0.00, 0,  37},
  {"MotorUsadosCochesJuego/SonidoCoche_3", 294,  75,   3,  0.25, {420, 1100}, {150, 350}, 0.35, 0.08, 0.06, 0.05, 26, 41},
};
// clang-format on

// Partials stop below this so that pitch 1.5 stays clear of the clip's Nyquist limit.
constexpr double kHighestPartialHz = 6000;

// The exhaust as two resonances excited once per cycle harmonic: complex, so each firing
// rings and decays like a real pulse instead of sounding as a symmetric buzz.
std::complex<double> Exhaust(const EngineVoice& v, double hz) {
  std::complex<double> body = 0.3 / std::complex<double>(1.0, hz / 150.0);
  std::complex<double> first = 1.0 / std::complex<double>(1.0, (hz - v.formant_hz[0]) / v.formant_width_hz[0]);
  std::complex<double> second =
      double(v.second_formant_gain) / std::complex<double>(1.0, (hz - v.formant_hz[1]) / v.formant_width_hz[1]);
  return body + first + second;
}

// One engine cycle, normalised to a peak of 1.
Buffer CycleWave(const EngineVoice& v) {
  const int period = v.cycle_samples;
  const double cycle_hz = static_cast<double>(kRate) / period;
  Buffer wave(period, 0.0f);
  for (int k = 1; k * cycle_hz < kHighestPartialHz; ++k) {
    double weight = (k % v.firings == 0) ? 1.0 : v.unevenness;
    std::complex<double> partial = Exhaust(v, k * cycle_hz) * (weight / std::sqrt(k));
    for (int n = 0; n < period; ++n) {
      wave[n] += static_cast<float>(std::abs(partial) * std::cos(2 * kPi * k * n / period + std::arg(partial)));
    }
  }
  for (int n = 0; n < period; ++n) {
    wave[n] += static_cast<float>(v.whine * std::sin(2 * kPi * v.whine_harmonic * n / period));
  }
  float peak = 0;
  for (float s : wave) peak = std::max(peak, std::abs(s));
  for (float& s : wave) s /= peak;
  return wave;
}

// Loudness jitter per cycle, eased from one cycle's value to the next, the last easing
// into the first.
std::vector<float> CycleJitter(const EngineVoice& v) {
  synth::Noise noise(v.seed);
  std::vector<float> jitter(v.cycles);
  for (float& j : jitter) j = noise.Next();
  return jitter;
}

Buffer RaspNoise(const EngineVoice& v, size_t samples) {
  Buffer rasp = synth::WhiteNoise(samples, v.seed * 7919u);
  synth::HighPassRing(rasp, 400);
  synth::LowPassRing(rasp, 3000);
  return rasp;
}

// Within one cycle: the easing from one cycle's jitter to the next, and the noise burst
// that follows each firing.
struct CycleShape {
  std::vector<double> ease;
  std::vector<double> burst;
};

CycleShape ShapeOfCycle(const EngineVoice& v) {
  CycleShape shape{std::vector<double>(v.cycle_samples), std::vector<double>(v.cycle_samples)};
  for (int n = 0; n < v.cycle_samples; ++n) {
    const double into_cycle = static_cast<double>(n) / v.cycle_samples;
    shape.ease[n] = 0.5 - 0.5 * std::cos(kPi * into_cycle);
    shape.burst[n] = std::exp(-6.0 * std::fmod(into_cycle * v.firings, 1.0));
  }
  return shape;
}

}  // namespace

const std::vector<EngineVoice>& EngineVoices() { return kVoices; }

std::shared_ptr<platform::AudioClip> EngineLoop(const EngineVoice& v) {
  const Buffer wave = CycleWave(v);
  const std::vector<float> jitter = CycleJitter(v);
  const CycleShape shape = ShapeOfCycle(v);
  const size_t period = v.cycle_samples;
  const size_t length = period * v.cycles;
  const Buffer rasp = RaspNoise(v, length);
  synth::Oscillator breath(3.0 * kRate / length);  // three slow swells per loop
  Buffer out(length);
  for (size_t i = 0; i < length; ++i) {
    const size_t cycle = i / period;
    const size_t n = i % period;
    const double jitter_now = jitter[cycle] + (jitter[(cycle + 1) % v.cycles] - jitter[cycle]) * shape.ease[n];
    const double gain = 1.0 + v.roughness * jitter_now + 0.08 * breath.Next();
    out[i] = static_cast<float>(gain * (wave[n] + v.rasp * shape.burst[n] * rasp[i] * 4.0));
  }
  return synth::ToClip(out, 0.85, v.path);
}
