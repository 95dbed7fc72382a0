// Grenades at foes in cover: when a throw is due (hidden long enough, in range, never at point-blank,
// cooled down, no friend in the blast), the arcs that land on the foe, the one that clears the cover,
// and a bot and the AI player that lob one over a wall at a foe hiding behind it.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "../testbed/KitArenaFixture.h"
#include "kit/AIGrenades.h"
#include "kit/AIPlayerDriver.h"
#include "kit/AIShooter.h"
#include "kit/Grenade.h"
#include "kit/GrenadeThrower.h"
#include "platform/physics/CapsuleCollider.h"

namespace tps {
namespace {

using Verdict = AIGrenades::Verdict;

// A situation in which every condition for a throw is met. Each case changes one thing in a fresh
// copy, so the verdict can be put down to that change.
AIGrenades::Situation Hidden() {
  AIGrenades::Situation now;
  now.grenades = 2;
  now.feet = {0.f, 0.f, 0.f};
  now.hand = {0.f, 1.5f, 0.4f};
  // The foe is still where it was last seen; moving only one of the two means that it has walked
  // off.
  now.foe = now.lastSeenAt = {0.f, 0.f, 11.f};
  now.sees = false;
  now.sinceSeen = 4.0;
  now.blastRadius = 5.f;
  return now;
}

TEST(KitAIGrenadesDecideTest, AThrowIsDueOnlyAtAFoeThatHidesInRangeAwayFromFriends) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, as the lambdas in the table capture nothing.
    void (*change)(AIGrenades::Situation&);
    Verdict verdict;
  } cases[] = {
      {"a foe hidden for 4 s at 11 m", [](AIGrenades::Situation&) {}, Verdict::Throw},
      {"none left", [](AIGrenades::Situation& s) { s.grenades = 0; }, Verdict::NoGrenades},
      {"the foe in sight", [](AIGrenades::Situation& s) { s.sees = true; }, Verdict::InSight},
      {"hidden for 1 s only", [](AIGrenades::Situation& s) { s.sinceSeen = 1.0; },
       Verdict::NotHiddenLongEnough},
      {"last seen 20 s ago", [](AIGrenades::Situation& s) { s.sinceSeen = 20.0; }, Verdict::SightingTooOld},
      {"walked 6 m off from where it was seen", [](AIGrenades::Situation& s) { s.foe.x = 6.f; },
       Verdict::MovedOn},
      {"point-blank, inside its own blast",
       [](AIGrenades::Situation& s) {
         // At 5.5 m the thrower is outside the 5 m blast radius, yet the throw is refused, so
         // there is a margin on top of the radius.
         s.foe = s.lastSeenAt = {0, 0, 5.5f};
       },
       Verdict::TooClose},
      {"beyond throwing range",
       [](AIGrenades::Situation& s) {
         s.foe = s.lastSeenAt = {0, 0, 30.f};
       },
       Verdict::TooFar},
      {"2 s after the last throw", [](AIGrenades::Situation& s) { s.sinceThrow = 2.f; },
       Verdict::CoolingDown},
      {"a friend 3 m from the foe",
       [](AIGrenades::Situation& s) {
         // The friend stands 3 m to the side of the foe, inside the 5 m blast.
         s.friends = {{3.f, 0.f, 11.f}};
       },
       Verdict::FriendInBlast},
      {"a friend well clear of the blast",
       [](AIGrenades::Situation& s) {
         // From z = 2 to the foe at z = 11 is 9 m, well over the blast radius, so a friend near
         // the thrower does not stop the throw.
         s.friends = {{0.f, 0.f, 2.f}};
       },
       Verdict::Throw},
  };
  for (const Case& c : cases) {
    AIGrenades::Situation now = Hidden();
    c.change(now);
    EXPECT_EQ(AIGrenades::Decide(now, {}), c.verdict) << c.what;
  }
  AIGrenades::Rules never;
  // Zero switches grenades off altogether; it does not mean throwing as soon as the foe hides.
  never.hiddenFor = 0.f;
  EXPECT_EQ(AIGrenades::Decide(Hidden(), never), Verdict::NeverThrows) << "a style without grenades";
  AIGrenades::Rules close;
  // The rules would allow 1 m, but the distance needed because of the blast is larger and wins at
  // 5.5 m.
  close.nearest = 1.f;
  AIGrenades::Situation near = Hidden();
  near.foe = near.lastSeenAt = {0.f, 0.f, 5.5f};
  EXPECT_EQ(AIGrenades::Decide(near, close), Verdict::TooClose)
      << "the blast's reach holds whatever the rules";
}

// The throwing speed is fixed, so only the angle is free, and a target within reach can be hit by
// a flat throw or a steep one. The test flies both by formula and compares where they land and how
// high they rise.
TEST(KitAIGrenadesDecideTest, BothArcsLandOnTheFoeAndTheSteepOneGoesHigher) {
  const glm::vec3 from{0.f, 1.5f, 0.f}, to{3.f, 0.f, 10.f};
  const float speed = 12.f, g = 9.81f;
  float apex[2] = {0.f, 0.f};
  for (bool steep : {false, true}) {
    glm::vec3 v;
    ASSERT_TRUE(AIGrenades::Launch(from, to, speed, g, steep, v));
    EXPECT_NEAR(glm::length(v), speed, 1e-3f);
    const float flat = std::hypot(to.x - from.x, to.z - from.z);
    // Gravity leaves the horizontal speed alone, so the flight time is the flat distance, here
    // about 10.4 m, divided by that speed.
    const float t = flat / std::hypot(v.x, v.z);
    const glm::vec3 landed = from + v * t + glm::vec3(0.f, -0.5f * g * t * t, 0.f);
    EXPECT_NEAR(glm::length(landed - to), 0.f, 0.01f) << (steep ? "steep" : "flat");
    // The upward speed is used up after a climb of v.y² / 2g above the hand. The bool serves as
    // the index: 0 for flat, 1 for steep.
    apex[steep] = from.y + v.y * v.y / (2.f * g);
  }
  EXPECT_GT(apex[1], apex[0] + 2.f);
  glm::vec3 v;
  // From 1.5 m up, 12 m/s carries about 16 m at the best angle, so 25 m has no solution.
  EXPECT_FALSE(AIGrenades::Launch(from, {0.f, 0.f, 25.f}, speed, g, true, v)) << "out of reach at 12 m/s";
}

class KitAIGrenadesTest : public KitArenaTest {
 protected:
  /// A floor and a wall 4 m wide, `height` high, 1.5 m in front of the foe.
  void Build(float height) {
    Floor(40.f);
    // A height of 0 leaves the ground open. The wall is 1 m thick around z = 9.5, so its near face
    // is at z = 9 and the foe at z = 11 stands behind it.
    if (height > 0.f) Block("Wall", {0.f, 0.f, 9.5f}, {4.f, height, 1.f});
  }
};

TEST_F(KitAIGrenadesTest, TheArcClearsTheCoverAndNothingGoesAtAFoeInTheOpen) {
  struct Case {
    const char* what;
    float wall;
    Verdict verdict;
  } cases[] = {
      {"behind a wall 2.5 m high", 2.5f, Verdict::Throw},
      {"in the open", 0.f, Verdict::NotInCover},
      {"behind a wall too high to lob over", 14.f, Verdict::NoClearArc},
  };
  for (const Case& c : cases) {
    // A new world for each case, so that the wall of the case before does not still stand in the
    // way.
    World fresh;
    Physics::Start();
    Build(c.wall);
    glm::vec3 launch(0.f);
    const AIGrenades::Situation now = Hidden();
    // Plan gives answers that need the geometry, such as NotInCover and NoClearArc, and fills in
    // the launch velocity for a throw.
    ASSERT_EQ(AIGrenades::Plan(now, {}, launch), c.verdict) << c.what;
    if (c.verdict != Verdict::Throw) continue;
    EXPECT_TRUE(AIGrenades::ArcClears(now.hand, launch, now.foe, 2.f, nullptr)) << c.what;
    // Where the arc crosses the wall's face it is above the wall.
    const float t = (9.f - now.hand.z) / launch.z;
    EXPECT_GT(now.hand.y + launch.y * t - 0.5f * 9.81f * t * t, c.wall) << c.what;
  }
}

// Follows one throw through the running game: the bot sees the foe, loses it behind the wall,
// waits, throws once and then holds back. The sighting has to come first, because the throw goes
// by where and when the foe was last seen.
TEST_F(KitAIGrenadesTest, ABotLobsOneOverTheWallAtAFoeThatHidesBehindIt) {
  Build(2.5f);
  GameObject* foe = World::Current().CreateGameObject("Foe");
  foe->tag = "Player";
  // The line from the bot at the origin passes z = 9 at x = 3.3, clear of the wall's end at x = 2.
  foe->transform.SetPosition({4.f, 0.f, 11.f});  // in sight past the wall's end
  auto* foeHealth = foe->AddComponent<Health>();
  foeHealth->maxHealth = foeHealth->currentHealth = 1000;
  auto* body = foe->AddComponent<CapsuleCollider>();
  body->height = 1.8f;
  body->center = {0.f, 0.9f, 0.f};

  GameObject* bot = World::Current().CreateGameObject("Bot");
  bot->tag = "Enemy";
  bot->AddComponent<Health>()->maxHealth = 100;
  auto* gun = World::Current().CreateGameObject("Gun", bot)->AddComponent<ShooterWeapon>();
  // Bullets do no harm, so any health the foe loses must come from the grenade.
  gun->damage = 0;
  gun->magazineSize = gun->ammoInMagazine = 100;
  auto* thrower = bot->AddComponent<GrenadeThrower>();
  thrower->count = thrower->maxCount = 2;
  auto* ai = bot->AddComponent<AIShooter>();
  ai->difficulty = static_cast<int>(AIDifficultyLevel::Hard);
  ai->attackRange = 20;

  Run(1.0);
  ASSERT_TRUE(ai->seesTarget());
  // At x = 0.5 the line of sight meets the wall. The step is 3.5 m, less than the 6 m that counts
  // as having moved on in the decision test.
  foe->transform.SetPosition({0.5f, 0.f, 11.f});  // ducks behind the wall
  // Stops half a second before the wait is over; the next run goes one second past it.
  Run(AIDifficulty::Of(AIDifficultyLevel::Hard).cover.grenadeAfter - 0.5);
  EXPECT_EQ(ai->grenadesThrown(), 0) << "not before the foe has hidden long enough";
  Run(1.5);
  ASSERT_EQ(ai->grenadesThrown(), 1);
  EXPECT_EQ(thrower->count, 1);
  // The grenade goes off only when its fuse has burnt down, so the damage is checked just after
  // that.
  Run(thrower->fuseTime + 0.2);
  EXPECT_LT(foeHealth->currentHealth, 1000 - thrower->damage / 2) << "the blast landed by the foe";
  Run(5.0);
  EXPECT_EQ(ai->grenadesThrown(), 1) << "one throw per cooldown";
}

// The same duel with the AI player as the thrower, and a companion whose presence alone must hold
// the grenade back.
TEST_F(KitAIGrenadesTest, TheAIPlayerThrowsItsOwnAtAFoeThatHidesAndNotAtAFriendsSide) {
  Build(2.5f);
  // The tag puts a character on its side, and the capsule gives it a body 1.8 m tall with its feet
  // at the given position.
  auto character = [](const std::string& name, const std::string& tag, glm::vec3 at) {
    GameObject* g = World::Current().CreateGameObject(name);
    g->tag = tag;
    g->transform.SetPosition(at);
    auto* health = g->AddComponent<Health>();
    health->maxHealth = health->currentHealth = 1000;
    auto* body = g->AddComponent<CapsuleCollider>();
    body->height = 1.8f;
    body->center = {0.f, 0.9f, 0.f};
    return g;
  };
  GameObject* foe = character("Foe", "Enemy", {4.f, 0.f, 11.f});
  GameObject* player = character("Player", "Player", {0.f, 0.f, 0.f});
  auto* thrower = player->AddComponent<GrenadeThrower>();
  thrower->count = thrower->maxCount = 3;
  auto* driver = player->AddComponent<AIPlayerDriver>();
  driver->skill = static_cast<int>(AIPlayerSkillLevel::Hard);
  driver->minDistance = 5;  // it stays where it is: no legs, and the foe within its band
  Run(1.0);
  ASSERT_TRUE(driver->seesTarget());
  // A companion stands by the place the foe hides at: no grenade while it is there.
  GameObject* companion = character("Companion", "CompanionAI", {-1.f, 0.f, 12.f});
  foe->transform.SetPosition({0.5f, 0.f, 11.f});
  // The wait is exceeded by a full second, so the companion is the one reason left for not
  // throwing.
  Run(AIPlayerSkill::Of(AIPlayerSkillLevel::Hard).cover.grenadeAfter + 1.0);
  EXPECT_EQ(driver->grenadesThrown(), 0) << "a friend within the blast";
  // The foe has been hidden long enough by now, so one second without the companion is enough for
  // the throw.
  companion->SetActive(false);
  Run(1.0);
  EXPECT_EQ(driver->grenadesThrown(), 1);
  EXPECT_EQ(thrower->count, 2);
}

}  // namespace
}  // namespace tps
