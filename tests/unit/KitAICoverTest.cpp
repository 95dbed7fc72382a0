// Cover from the navigation mesh and the geometry: which spots count (a wall tall enough between the
// spot and the foe, none in the open or behind a low crate), falling back to a farther spot, and the
// steps a fighter goes through: to cover, hide, peek, fall back when hurt, go round a foe that hides.
#include <gtest/gtest.h>

#include "../testbed/KitArenaFixture.h"
#include "kit/AIAim.h"
#include "kit/AICover.h"
#include "kit/AICoverTactics.h"
#include "platform/navigation/NavMeshSurface.h"

namespace tps {
namespace {

class KitAICoverTest : public KitArenaTest {
 protected:
  /// A floor and a wall 4 m wide between the fighter and the foe.
  void Build(float wallHeight) {
    Floor(40.f);
    if (wallHeight > 0.f) Block("Wall", {0.f, 0.f, 0.f}, {4.f, wallHeight, 1.f});
    auto* surface = World::Current().CreateGameObject("NavMesh")->AddComponent<NavMeshSurface>();
    surface->agentRadius = 0.4f;
    surface->EnsureBuilt();
  }
  static AICover::Query Query(glm::vec3 from, glm::vec3 foe) {
    AICover::Query q;
    q.from = from;
    q.threat = foe;
    q.nearest = 4.f;
    q.farthest = 25.f;
    return q;
  }
  const glm::vec3 foe{0.f, 0.f, 12.f};
};

TEST_F(KitAICoverTest, OnlyAWallTallEnoughBetweenTheSpotAndTheFoeIsCover) {
  struct Case {
    const char* what;
    float wallHeight;
    bool found;
  } cases[] = {
      {"a wall 2.2 m high", 2.2f, true}, {"a crate 1 m high", 1.f, false}, {"open ground", 0.f, false}};
  for (const Case& c : cases) {
    World fresh;
    Physics::Start();
    Navigation::Start();
    Build(c.wallHeight);
    AICoverSpot spot;
    ASSERT_EQ(AICover::Find(Query({1.f, 0.f, -5.f}, foe), spot), c.found) << c.what;
    if (!c.found) continue;
    EXPECT_LT(spot.hide.z, -0.5f) << "behind the wall, on the far side from the foe";
    EXPECT_LT(std::abs(spot.hide.x), 2.f) << "inside the wall's shadow";
    EXPECT_TRUE(AICover::Shielded(foe + glm::vec3(0.f, 1.5f, 0.f), spot.hide + glm::vec3(0.f, 1.2f, 0.f), 3.f,
                                  nullptr));
    EXPECT_GT(ai::FlatDistance(spot.peek, spot.hide), 0.5f) << "the peek is a step aside";
  }
}

TEST_F(KitAICoverTest, FallingBackTakesOnlyASpotFartherFromTheFoe) {
  Build(2.2f);
  AICover::Query q = Query({1.f, 0.f, 6.f}, foe);  // hurt in the open, in front of the wall
  q.away = true;
  AICoverSpot spot;
  ASSERT_TRUE(AICover::Find(q, spot));
  EXPECT_LT(spot.hide.z, -0.5f) << "back behind the wall";
  EXPECT_GT(ai::FlatDistance(spot.hide, foe), ai::FlatDistance(q.from, foe) + 2.f);
  q.from = {1.f, 0.f, -1.3f};
  EXPECT_FALSE(AICover::Find(q, spot)) << "already behind the only wall: nothing farther";
}

class KitAICoverStepsTest : public KitAICoverTest {
 protected:
  void SetUp() override {
    KitAICoverTest::SetUp();
    Build(2.2f);
    style.use = 1.f;
    style.hideTime = 1.f;
    style.peekTime = 1.f;
    style.fallBackAt = 0.4f;
    style.flanks = true;
    style.flankAfter = 2.f;
    now.hasFoe = true;
    now.here = {1.f, 0.f, -5.f};
    now.foe = now.lastSeenAt = foe;
    now.sees = true;
    now.sinceSeen = 0;
    now.nearest = 4.f;
    now.farthest = 25.f;
  }
  /// Steps `seconds` with the fighter standing where its order sends it.
  AICoverTactics::Order Step(double seconds) {
    AICoverTactics::Order order;
    for (int i = 0, n = static_cast<int>(seconds * 10); i < n; ++i) {
      order = tactics.Update(0.1f, now, style);
      if (order.active) now.here = order.goal;
      if (!now.sees) now.sinceSeen += 0.1;
    }
    return order;
  }
  AICoverStyle style;
  AICoverTactics::Situation now;
  AICoverTactics tactics;
};

TEST_F(KitAICoverStepsTest, ItRunsToCoverThenHidesAndPeeksByTurns) {
  AICoverTactics::Order order = Step(0.1);
  ASSERT_EQ(tactics.step(), AICoverTactics::Step::ToCover);
  EXPECT_TRUE(order.active);
  Step(0.2);
  EXPECT_EQ(tactics.step(), AICoverTactics::Step::Hide);
  EXPECT_TRUE(Step(0.1).hiding);
  Step(1.0);
  EXPECT_EQ(tactics.step(), AICoverTactics::Step::Peek);
  EXPECT_FALSE(Step(0.1).hiding);
  EXPECT_EQ(ai::FlatDistance(now.here, tactics.spot().peek), 0.f);
  Step(1.0);
  EXPECT_EQ(tactics.step(), AICoverTactics::Step::Hide);
  EXPECT_EQ(tactics.coversTaken(), 1);
}

TEST_F(KitAICoverStepsTest, AFoeThatHidesIsFlankedFromCover) {
  Step(0.3);
  now.sees = false;  // the foe has gone behind something of its own
  AICoverTactics::Order order;
  for (int i = 0; i < 40 && tactics.step() != AICoverTactics::Step::Flank; ++i)
    order = tactics.Update(0.1f, now, style), now.sinceSeen += 0.1;
  ASSERT_EQ(tactics.step(), AICoverTactics::Step::Flank);
  EXPECT_GT(now.sinceSeen, style.flankAfter) << "not before the foe has hidden for flankAfter";
  EXPECT_GT(std::abs(order.goal.x - foe.x), 4.f) << "off to the foe's side";
  EXPECT_EQ(tactics.flanks(), 1);
}

TEST_F(KitAICoverStepsTest, HurtBelowItsShareItFallsBackOnceAndNeverWithoutAStyle) {
  now.here = {1.f, 0.f, 6.f};  // in the open in front of the wall
  now.healthShare = 0.3f;
  Step(0.1);
  EXPECT_EQ(tactics.fallBacks(), 1);
  EXPECT_LT(tactics.spot().hide.z, -0.5f) << "back behind the wall";
  Step(3.0);
  EXPECT_EQ(tactics.fallBacks(), 1) << "once a life";

  AICoverTactics open;
  AICoverStyle none;
  EXPECT_FALSE(open.Update(0.1f, now, none).active) << "a style that uses no cover fights in the open";
  EXPECT_EQ(open.coversTaken(), 0);
}

}  // namespace
}  // namespace tps
