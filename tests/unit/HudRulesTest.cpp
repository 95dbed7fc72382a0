// The mission clock's counting and text, and the rules of the assisted targeting.
#include <gtest/gtest.h>

#include "hud/AimAssist.h"
#include "hud/MissionClockRules.h"

namespace tps {
namespace {

// The tests call two sets of static functions with plain numbers, without a fixture or a world.
// The clock's Advance changes seconds, minutes and hours in place, and Text shows only the first
// two. The targeting is checked in pieces: the miss distance from the view ray, the look scale and
// the follow step that depend on it, the angles of a direction, and the switch that turns it all
// on. A negative miss distance means the point is not in front, and both LookScale and Follow then
// give no help.
TEST(MissionClockRules, TextHasTwoDigitsEachAndCutsTheSeconds) {
  // Seconds are cut, not rounded, so 59.99 shows as 59 and never as 60. Minutes are padded to two
  // digits but may grow longer, as 123 does.
  struct Case {
    int minutes;
    float seconds;
    const char* text;
  } cases[] = {{0, 0.f, "00:00"},
               {0, 9.99f, "00:09"},
               {5, 59.9f, "05:59"},
               {59, 59.99f, "59:59"},
               {123, 1.f, "123:01"}};
  for (const Case& c : cases) EXPECT_EQ(MissionClockRules::Text(c.minutes, c.seconds), c.text) << c.text;
}

TEST(MissionClockRules, AMinuteWrapsAndDropsWhatWentPastIt) {
  float seconds = 59.5f;
  int minutes = 3, hours = 0;
  // 59.5 + 0.75 is 60.25, yet the seconds restart at exactly 0: the quarter second past the minute
  // is not carried over.
  MissionClockRules::Advance(seconds, minutes, hours, 0.75f);
  EXPECT_EQ(seconds, 0.f);
  EXPECT_EQ(minutes, 4);
  MissionClockRules::Advance(seconds, minutes, hours, 0.25f);
  EXPECT_FLOAT_EQ(seconds, 0.25f);
}

TEST(MissionClockRules, AnHourWrapsToZeroAndCountsTheHourUnseen) {
  float seconds = 59.99f;
  int minutes = 59, hours = 0;
  // One frame takes 59.99 to about 60.007, which wraps the seconds, then the minutes, and adds the
  // hour.
  MissionClockRules::Advance(seconds, minutes, hours, 1.f / 60.f);
  EXPECT_EQ(minutes, 0);
  EXPECT_EQ(hours, 1);
  EXPECT_EQ(MissionClockRules::Text(minutes, seconds), "00:00");
}

TEST(MissionClockRules, AStoppedGameAddsNothingVisible) {
  float seconds = 10.f;
  int minutes = 0, hours = 0;
  // Each step is about 1.7e-7, less than half the gap between neighbouring floats at 10, so even a
  // plain sum over 600 frames would not move.
  for (int frame = 0; frame < 600; ++frame)
    MissionClockRules::Advance(seconds, minutes, hours, 0.00001f / 60.f);
  EXPECT_EQ(MissionClockRules::Text(minutes, seconds), "00:10");
}

TEST(AimAssist, MissDistanceIsTheDistanceFromTheLineInFrontOnly) {
  // The direction has length 2 on purpose: the distances below must not depend on a unit
  // direction.
  Ray ray{{0.f, 0.f, 0.f}, {0.f, 0.f, 2.f}};
  EXPECT_FLOAT_EQ(AimAssist::MissDistance(ray, {0.f, 0.f, 10.f}), 0.f);
  EXPECT_FLOAT_EQ(AimAssist::MissDistance(ray, {3.f, 4.f, 10.f}), 5.f);
  EXPECT_LT(AimAssist::MissDistance(ray, {0.f, 0.f, -10.f}), 0.f);
  // A point level with the origin, neither ahead nor behind, also counts as not in front.
  EXPECT_LT(AimAssist::MissDistance(ray, {1.f, 0.f, 0.f}), 0.f);
}

TEST(AimAssist, LookIsSlowedMostOnTheTargetAndNotAtAllBeyondTheRadius) {
  AimAssistSettings s;
  s.radius = 1.f;
  s.slowestLook = 0.4f;
  // The scale rises in a straight line from slowestLook to 1 at the radius: half way out it is 0.4
  // + 0.6 * 0.5 = 0.7.
  struct Case {
    float miss;
    float scale;
  } cases[] = {{0.f, 0.4f}, {0.5f, 0.7f}, {0.999f, 0.9994f}, {1.f, 1.f}, {1.5f, 1.f}, {-1.f, 1.f}};
  for (const Case& c : cases) EXPECT_NEAR(AimAssist::LookScale(c.miss, s), c.scale, 1e-4f) << c.miss;
  // With a radius of 0 the look stays at full speed even for a perfect hit, where miss / radius
  // would be 0 / 0.
  s.radius = 0.f;
  EXPECT_EQ(AimAssist::LookScale(0.f, s), 1.f);
}

TEST(AimAssist, FollowsWithinTheTrackingRadiusUpToItsSpeed) {
  AimAssistSettings s;
  s.speed = 20.f;
  s.trackingRadius = 2.f;
  const float dt = 0.1f;  // at most 2 degrees this frame
  EXPECT_EQ(AimAssist::Follow(1.f, {1.f, -0.5f}, dt, s), glm::vec2(1.f, -0.5f));
  // The offset (3, 4) is 5 degrees long and the limit is 2, so both parts are multiplied by 0.4
  // and the direction is kept. A miss equal to the tracking radius still follows.
  glm::vec2 capped = AimAssist::Follow(2.f, {3.f, 4.f}, dt, s);
  EXPECT_NEAR(capped.x, 1.2f, 1e-5f);
  EXPECT_NEAR(capped.y, 1.6f, 1e-5f);
  EXPECT_EQ(AimAssist::Follow(2.01f, {1.f, 0.f}, dt, s), glm::vec2(0.f));
  EXPECT_EQ(AimAssist::Follow(-1.f, {1.f, 0.f}, dt, s), glm::vec2(0.f));
  EXPECT_EQ(AimAssist::Follow(1.f, {1.f, 0.f}, 0.f, s), glm::vec2(0.f));
}

TEST(AimAssist, AnglesMatchTheCameraYawAndPitch) {
  auto near = [](glm::vec2 a, glm::vec2 b) {
    return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f;
  };
  EXPECT_TRUE(near(AimAssist::Angles({0.f, 0.f, 5.f}), {0.f, 0.f}));
  EXPECT_TRUE(near(AimAssist::Angles({5.f, 0.f, 0.f}), {90.f, 0.f}));
  EXPECT_TRUE(near(AimAssist::Angles({0.f, 0.f, -5.f}), {180.f, 0.f}));
  // Positive pitch looks down.
  EXPECT_TRUE(near(AimAssist::Angles({0.f, -1.f, 1.f}), {0.f, 45.f}));
  // A zero vector has no direction; it gives zero angles instead of NaN.
  EXPECT_TRUE(near(AimAssist::Angles({0.f, 0.f, 0.f}), {0.f, 0.f}));
}

TEST(AimAssist, OnByDefaultForTouchAndPadsOffForAMouseAndAsChosen) {
  using C = AimAssist::Choice;
  // A mouse look switches off only the default choice, not an explicit On, and without a scene
  // even On has no effect.
  struct Case {
    bool scene;
    C choice;
    bool touchOrPad;
    bool mouseLooked;
    bool on;
  } cases[] = {
      {true, C::Default, true, false, true}, {true, C::Default, false, false, false},
      {true, C::Default, true, true, false}, {true, C::Off, true, false, false},
      {true, C::On, false, true, true},      {false, C::On, true, false, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AimAssist::Enabled(c.scene, c.choice, c.touchOrPad, c.mouseLooked), c.on)
        << c.scene << static_cast<int>(c.choice) << c.touchOrPad << c.mouseLooked;
}

}  // namespace
}  // namespace tps
