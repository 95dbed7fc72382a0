/*
 * Checks the random number source that game code draws from: integer ranges without their upper
 * end, float ranges with both ends, and the unit draw. The generator is one shared static stream,
 * so each test that draws seeds it first, and its result then does not depend on which tests ran
 * before. Some tests draw many values and check bounds or frequencies; others compare exact
 * results for chosen seeds. MapUnit and MapRange are also called directly, which tests the
 * arithmetic without drawing.
 */
#include "platform/device/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

namespace tps {
namespace {

// Enough draws that a range of ten values practically cannot miss one by chance, and the seeds are
// fixed in any case.
constexpr int kDraws = 20000;

struct IntRange {
  int a, b;
};

TEST(RandomTest, IntRangeIncludesLowerAndExcludesUpper) {
  const IntRange ranges[] = {{0, 1}, {0, 2}, {0, 10}, {-5, 5}, {-10, -3}, {7, 8}, {INT_MIN, INT_MAX}};
  Random::Seed(11);
  for (const IntRange& r : ranges) {
    std::set<int> seen;
    for (int i = 0; i < kDraws; ++i) {
      const int v = Random::Range(r.a, r.b);
      ASSERT_GE(v, r.a) << "Range(" << r.a << ", " << r.b << ")";
      ASSERT_LT(v, r.b) << "Range(" << r.a << ", " << r.b << ")";
      seen.insert(v);
    }
    // The subtraction is done in 64 bits because INT_MAX - INT_MIN overflows an int. That widest
    // range is checked for its bounds only.
    if (static_cast<int64_t>(r.b) - r.a <= 20) {
      EXPECT_EQ(static_cast<int64_t>(seen.size()), static_cast<int64_t>(r.b) - r.a)
          << "every value of Range(" << r.a << ", " << r.b << ") should come up";
    }
  }
}

// Over a span of 3 * 2^30 a plain modulo of the 32-bit draw would give the lowest third half the draws.
TEST(RandomTest, IntRangeIsUnbiasedOverAWideSpan) {
  Random::Seed(13);
  int lowest = 0;
  const int draws = 30000;
  // The lowest third of the span ends at -2^31 + 2^30 = -2^30. Each comparison adds 0 or 1, so a
  // fair draw gives about 10000 of 30000, while the biased one would give about 15000.
  for (int i = 0; i < draws; ++i) lowest += Random::Range(INT_MIN, 1 << 30) < -(1 << 30);
  EXPECT_NEAR(static_cast<double>(lowest) / draws, 1.0 / 3, 0.02);
}

TEST(RandomTest, EmptyIntRangeReturnsLowerWithoutDrawing) {
  Random::Seed(5);
  const int first = Random::Range(0, 1000000);
  Random::Seed(5);
  EXPECT_EQ(Random::Range(3, 3), 3);
  EXPECT_EQ(Random::Range(9, -4), 9);
  // Had either empty range used up a draw, the stream would have moved on and this value would
  // differ from the first.
  EXPECT_EQ(Random::Range(0, 1000000), first);
}

TEST(RandomTest, FloatRangeStaysWithinBothEnds) {
  const float ranges[][2] = {{0, 1}, {-1, 1}, {-7.77f, 1e-7f}, {-1e6f, 0.1f}, {2.5f, 2.5f}, {5, -5}};
  Random::Seed(12);
  for (const auto& r : ranges) {
    // The ends may be given in reverse, as in {5, -5}, so the bounds are sorted before checking.
    const float low = std::min(r[0], r[1]), high = std::max(r[0], r[1]);
    for (int i = 0; i < kDraws; ++i) {
      const float v = Random::Range(r[0], r[1]);
      ASSERT_GE(v, low) << "Range(" << r[0] << "f, " << r[1] << "f)";
      ASSERT_LE(v, high) << "Range(" << r[0] << "f, " << r[1] << "f)";
    }
  }
  for (int i = 0; i < kDraws; ++i) {
    const float v = Random::Value();
    ASSERT_GE(v, 0.f);
    ASSERT_LE(v, 1.f);
  }
}

// Both ends of the unit draw, hit through the real path: these seeds give k = 0 and k = 2^24 first.
TEST(RandomTest, ValueReachesZeroAndOne) {
  Random::Seed(21928221);
  EXPECT_EQ(Random::Value(), 0.f);
  Random::Seed(72986559);
  EXPECT_EQ(Random::Value(), 1.f);
  Random::Seed(72986559);
  // The same seed makes the unit draw exactly 1, so the range must return its upper end itself and
  // not a rounded neighbour.
  EXPECT_EQ(Random::Range(-0.3f, 0.1f), 0.1f);
}

// These ranges are ones where a + (b - a) * 1 rounds away from b.
TEST(RandomTest, MappingHitsBothEndsExactlyAndNeverLeavesThem) {
  const float ranges[][2] = {{0, 1}, {-0.3f, 0.1f}, {-1e6f, 0.1f}, {-7.77f, 1e-7f}, {3.3f, 1e7f}, {1, 0}};
  EXPECT_EQ(Random::MapUnit(0), 0.f);
  EXPECT_EQ(Random::MapUnit(Random::kUnitSteps), 1.f);
  for (const auto& r : ranges) {
    const float a = r[0], b = r[1];
    EXPECT_EQ(Random::MapRange(a, b, 0), a);
    EXPECT_EQ(Random::MapRange(a, b, 1), b);
    const float low = std::min(a, b), high = std::max(a, b);
    for (uint32_t k = 0; k <= Random::kUnitSteps; k += (k < 64 || k > Random::kUnitSteps - 64) ? 1 : 4099) {
      const float v = Random::MapRange(a, b, Random::MapUnit(k));
      ASSERT_GE(v, low) << "k = " << k;
      ASSERT_LE(v, high) << "k = " << k;
    }
  }
}

TEST(RandomTest, SameSeedRepeatsTheSequence) {
  auto draw = [](uint32_t seed) {
    Random::Seed(seed);
    std::vector<float> values;
    for (int i = 0; i < 100; ++i) {
      values.push_back(static_cast<float>(Random::Range(-50, 50)));
      values.push_back(Random::Range(-2.f, 3.f));
      values.push_back(Random::Value());
    }
    return values;
  };
  EXPECT_EQ(draw(7), draw(7));
  EXPECT_NE(draw(7), draw(8));
}

// Pinned values: a change here breaks every recorded replay and differs between platforms.
TEST(RandomTest, SequenceIsPinned) {
  Random::Seed(Random::kDefaultSeed);
  std::vector<int> ints;
  for (int i = 0; i < 6; ++i) ints.push_back(Random::Range(0, 100));
  EXPECT_EQ(ints, (std::vector<int>{45, 39, 24, 68, 63, 13}));
  // An exact comparison is sound: the numerator is below 2^24 and the divisor is a power of two,
  // so the quotient has no rounding.
  EXPECT_EQ(Random::Value(), 6662782.f / Random::kUnitSteps);
}

}  // namespace
}  // namespace tps
