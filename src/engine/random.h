#pragma once
// The one seeded source of randomness: a run with the same seed plays the same.

#include <cstdint>
#include <random>

namespace sw {

class Random {
 public:
  static void Seed(std::uint64_t seed) { generator() = std::mt19937_64(seed); }
  /// A float in [min, max].
  static float Range(float min, float max) {
    return min + (max - min) * std::uniform_real_distribution<float>(0.f, 1.f)(generator());
  }
  /// An int in [min, max); returns min when the range is empty.
  static int Range(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(generator());
  }
  static float Value() { return Range(0.f, 1.f); }
  static std::mt19937_64& generator() {
    static std::mt19937_64 g(1);
    return g;
  }
};

}  // namespace sw
