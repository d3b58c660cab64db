// The few building blocks the game's sounds are made of: float sample buffers at one
// rate, a repeatable noise source, ring-wise filters (a loop filtered this way has no
// seam), decaying partials, and the conversion to a clip.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sound/AudioClip.h"

namespace synth {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<float>;

inline size_t SamplesIn(double seconds) { return static_cast<size_t>(seconds * kRate + 0.5); }

// White noise in [-1, 1], the same sequence for the same seed.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed ? seed : 1) {}
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) * (2.0f / 4294967295.0f) - 1.0f;
  }

 private:
  uint32_t state_;
};

// A sine of fixed frequency, one sample at a time, by rotating a phasor.
class Oscillator {
 public:
  Oscillator(double frequency_hz, double phase = 0);
  double Next() {
    const double value = im_;
    const double re = re_ * turn_re_ - im_ * turn_im_;
    im_ = re_ * turn_im_ + im_ * turn_re_;
    re_ = re;
    return value;
  }

 private:
  double re_, im_, turn_re_, turn_im_;
};

Buffer WhiteNoise(size_t samples, uint32_t seed);

// One-pole filters treating the buffer as a ring: the state settles on a first lap, so
// the output is as periodic as the input.
void LowPassRing(Buffer& buffer, double cutoff_hz);
void HighPassRing(Buffer& buffer, double cutoff_hz);

// A sine partial of `frequency` starting at sample `start`, decaying with time constant
// `decay` seconds after a `attack`-second rise, added into the buffer until it is
// inaudible. Samples past the end wrap to the start when `wrap` is set (loops), and are
// dropped otherwise.
struct Partial {
  double frequency;
  double amplitude;
  double decay;
  double attack = 0.002;
};
void AddPartial(Buffer& buffer, size_t start, const Partial& partial, bool wrap);

// Scales the buffer so its loudest sample sits at `peak` of full scale, then quantises.
std::shared_ptr<platform::AudioClip> ToClip(const Buffer& buffer, double peak, std::string name);

}  // namespace synth
