#pragma once
#include <cstdint>

namespace tps {

/// The game's one random source. The sequence depends only on the seed, on every platform and standard
/// library, so a seeded run replays exactly.
class Random {
 public:
  /// Seed used when nothing seeds the source, so headless runs repeat.
  static constexpr uint32_t kDefaultSeed = 1;
  /// Value() draws a whole number k in [0, kUnitSteps] and returns k / kUnitSteps.
  static constexpr uint32_t kUnitSteps = uint32_t{1} << 24;

  /// Restarts the sequence from `seed`.
  static void Seed(uint32_t seed);
  /// Uniform whole number in [a, b): `b` is never returned. Returns `a` when b <= a.
  static int Range(int a, int b);
  /// Uniform number between `a` and `b`, both ends included.
  static float Range(float a, float b);
  /// Uniform number in [0, 1], both ends included.
  static float Value();

  /// Maps a draw k in [0, kUnitSteps] to [0, 1] exactly: 0 gives 0 and kUnitSteps gives 1.
  static float MapUnit(uint32_t k);
  /// Maps `unit` in [0, 1] to the span from `a` to `b`: 0 gives exactly `a`, 1 gives exactly `b`.
  static float MapRange(float a, float b, float unit);
};

}  // namespace tps
