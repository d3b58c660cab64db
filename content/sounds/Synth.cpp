/*
 * Generates noise, filters it and adds decaying tones into float buffers, which may pass full
 * scale while mixing; ToClip then scales the result to 16-bit samples. Filters treat a buffer as a
 * ring so that loops keep no seam.
 */
#include "content/sounds/Synth.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

constexpr double kInaudible = 1e-3;  // -60 dB

// Share of the gap to the input closed per sample, between 0 and 1 for a positive cutoff; a cutoff
// of kRate / 2π gives 1 - 1/e, about 0.63.
double PoleFor(double cutoff_hz) { return 1.0 - std::exp(-2.0 * kPi * cutoff_hz / kRate); }

// The low-passed ring: a first lap warms the state, the second writes.
Buffer LowPassed(const Buffer& input, double cutoff_hz) {
  const double a = PoleFor(cutoff_hz);
  double y = 0;
  // Starting the second lap from zero instead would leave a step where the loop joins.
  for (float x : input) y += a * (x - y);
  Buffer out(input.size());
  for (size_t i = 0; i < input.size(); ++i) {
    y += a * (input[i] - y);
    out[i] = static_cast<float>(y);
  }
  return out;
}

}  // namespace

Oscillator::Oscillator(double frequency_hz, double phase)
    : re_(std::cos(phase)),
      im_(std::sin(phase)),
      turn_re_(std::cos(2.0 * kPi * frequency_hz / kRate)),
      turn_im_(std::sin(2.0 * kPi * frequency_hz / kRate)) {}

Buffer WhiteNoise(size_t samples, uint32_t seed) {
  Noise noise(seed);
  Buffer buffer(samples);
  for (float& s : buffer) s = noise.Next();
  return buffer;
}

void LowPassRing(Buffer& buffer, double cutoff_hz) { buffer = LowPassed(buffer, cutoff_hz); }

void HighPassRing(Buffer& buffer, double cutoff_hz) {
  Buffer low = LowPassed(buffer, cutoff_hz);
  for (size_t i = 0; i < buffer.size(); ++i) buffer[i] -= low[i];
}

// An oscillator and a shrinking gain stand in for a sine and an exponential per sample.
void AddPartial(Buffer& buffer, size_t start, const Partial& partial, bool wrap) {
  const size_t n = buffer.size();
  // An empty buffer would make the modulo below divide by zero, and a fainter amplitude would give
  // a negative logarithm, which must not reach size_t.
  if (n == 0 || partial.amplitude <= kInaudible) return;
  const double fall = std::exp(-1.0 / (partial.decay * kRate));
  const size_t rise = std::max<size_t>(1, SamplesIn(partial.attack));
  // Lasts until the gain falls to kInaudible: amplitude 1 with decay 0.1 rings for ln(1000) × 0.1,
  // about 0.69 s, after the attack.
  size_t length = rise + static_cast<size_t>(std::log(partial.amplitude / kInaudible) * partial.decay * kRate);
  length = wrap ? length : std::min(length, n > start ? n - start : 0);
  Oscillator tone(partial.frequency);
  double gain = partial.amplitude;
  float* samples = buffer.data();  // the hottest loop of start-up: no checked indexing
  size_t at = start % n;
  for (size_t i = 0; i < length; ++i) {
    double shape = i < rise ? static_cast<double>(i) / rise : 1.0;
    samples[at] += static_cast<float>(gain * shape * tone.Next());
    // The gain holds during the attack, so the tone reaches its full amplitude before decaying.
    if (i >= rise) gain *= fall;
    if (++at == n) at = 0;
  }
}

std::shared_ptr<platform::AudioClip> ToClip(const Buffer& buffer, double peak, std::string name) {
  float loudest = 0;
  for (float s : buffer) loudest = std::max(loudest, std::abs(s));
  // A silent buffer stays silent instead of dividing by zero.
  const double scale = loudest > 0 ? peak * 32767.0 / loudest : 0.0;
  std::vector<int16_t> samples(buffer.size());
  for (size_t i = 0; i < buffer.size(); ++i) {
    samples[i] = static_cast<int16_t>(std::lround(std::clamp(buffer[i] * scale, -32767.0, 32767.0)));
  }
  return std::make_shared<platform::AudioClip>(std::move(samples), kRate, std::move(name));
}

}  // namespace synth
