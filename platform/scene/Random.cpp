#include "platform/scene/Random.h"

#include <random>

namespace platform {

namespace {

// Draws are made from the raw generator, not std distributions, so a seed gives the same
// sequence with every standard library.
std::mt19937_64& Generator() {
  static std::mt19937_64 generator(20261223);
  return generator;
}

}  // namespace

void Random::Seed(uint64_t seed) { Generator().seed(seed); }

float Random::Value() {
  constexpr uint64_t kSteps = (uint64_t{1} << 24);
  uint64_t r = Generator()() >> 40;  // 24 random bits
  return static_cast<float>(static_cast<double>(r) / static_cast<double>(kSteps - 1));
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  return static_cast<int>(min + static_cast<int64_t>(Generator()() % span));
}

}  // namespace platform
