// Seedable random draws. Float ranges include both ends; integer ranges exclude the top.
#pragma once

#include <cstdint>

namespace platform {

class Random {
 public:
  static void Seed(uint64_t seed);
  static float Range(float min, float max);
  static int Range(int min, int max);
  static float Value();  // 0..1, both ends included
};

}  // namespace platform
