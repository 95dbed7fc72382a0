#include "platform/device/Random.h"

#include <cassert>
#include <random>

namespace tps {
namespace {

// std::mt19937's output is fixed by the standard; the standard distributions are not, so the mappings
// below are our own.
std::mt19937& Engine() {
  static std::mt19937 engine(Random::kDefaultSeed);
  return engine;
}

// Uniform in [0, span) for span in [1, 2^32]. Draws past the last whole multiple of span are redrawn so
// no value is favoured.
uint32_t Below(uint64_t span) {
  constexpr uint64_t kDraws = uint64_t{1} << 32;
  const uint64_t limit = kDraws - kDraws % span;
  uint64_t draw = 0;
  do draw = Engine()();
  while (draw >= limit);
  return static_cast<uint32_t>(draw % span);
}

}  // namespace

void Random::Seed(uint32_t seed) {
  Engine().seed(seed);
}

int Random::Range(int a, int b) {
  if (b <= a) return a;
  const auto span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  return static_cast<int>(a + static_cast<int64_t>(Below(span)));
}

float Random::Range(float a, float b) {
  return MapRange(a, b, Value());
}

float Random::Value() {
  return MapUnit(Below(uint64_t{kUnitSteps} + 1));
}

float Random::MapUnit(uint32_t k) {
  assert(k <= kUnitSteps && "Random::MapUnit needs k in [0, kUnitSteps]");
  return static_cast<float>(k) / static_cast<float>(kUnitSteps);
}

float Random::MapRange(float a, float b, float unit) {
  // For a unit from MapUnit both products are exact in double, so the sum is rounded once and stays in
  // [a, b]; the plain a + (b - a) * t can miss b.
  const double t = unit;
  return static_cast<float>(static_cast<double>(a) * (1.0 - t) + static_cast<double>(b) * t);
}

}  // namespace tps
