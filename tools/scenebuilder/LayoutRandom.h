#pragma once
#include <cstdint>

namespace tps::build {

/// The map generators' dice: splitmix64 with its own ranges, so every compiler and standard library
/// draws the same map from the same seed. Draw one value a statement: the order in which a call's
/// arguments are evaluated is not fixed.
class LayoutRandom {
 public:
  explicit LayoutRandom(uint64_t seed) : state_(seed) {}

  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  /// A whole number in [0, n).
  int Below(int n) { return n <= 1 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(n)); }
  /// A number in [lo, hi].
  float Range(float lo, float hi) {
    const float unit = static_cast<float>(Next() >> 40) / static_cast<float>(1u << 24);
    return lo + (hi - lo) * unit;
  }
  bool Chance(float p) { return Range(0.f, 1.f) < p; }

 private:
  uint64_t state_;
};

}  // namespace tps::build
