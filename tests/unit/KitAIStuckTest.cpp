// Bots never stay stuck: facing a wall they cannot get past, tucked into a corner, or meeting each
// other head-on in a corridor, a bot that makes no progress for two seconds goes another way.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../testbed/KitArenaFixture.h"
#include "kit/AIAim.h"
#include "kit/AIShooter.h"
#include "kit/AIStuckWatch.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/time/Time.h"

namespace tps {
namespace {

// The arena cases lay out floor and walls, add targets and bots with legs, build the navigation
// surface, then let LongestIdleStand run the world and measure how long a bot stood still without
// fighting. A limit of 3 s leaves the two seconds of patience and a moment to get moving. The last
// test needs no world: it feeds positions straight to the watch that counts spells without
// progress.
class KitAIStuckTest : public KitArenaTest {
 protected:
  GameObject* Character(const std::string& name, const std::string& tag, glm::vec3 at, int health) {
    GameObject* g = world.CreateGameObject(name);
    g->tag = tag;
    g->transform.localPosition = at;
    auto* h = g->AddComponent<Health>();
    h->maxHealth = h->currentHealth = health;
    auto* capsule = g->AddComponent<CapsuleCollider>();
    capsule->radius = 0.4f;
    capsule->height = 1.8f;
    capsule->center = glm::vec3(0.f, 0.9f, 0.f);
    return g;
  }
  AIShooter* Bot(const std::string& name, glm::vec3 at, std::vector<std::string> foes) {
    GameObject* g = Character(name, "Enemy", at, 100);
    auto* gun = world.CreateGameObject("Gun", g)->AddComponent<ShooterWeapon>();
    gun->damage = 1;
    // Light damage and a deep magazine keep the targets alive and the gun loaded, so a bot's halt
    // is down to its movement and not to the fight's end.
    gun->magazineSize = gun->ammoInMagazine = 1000;
    auto* legs = g->AddComponent<NavMeshAgent>();
    legs->radius = 0.4f;
    legs->height = 1.8f;
    auto* bot = g->AddComponent<AIShooter>();
    bot->targetTags = std::move(foes);
    bot->detectRange = 60;
    return bot;
  }
  // Call this after the floor and walls are placed, so that the surface is built with them there.
  void Surface() {
    auto* surface = world.CreateGameObject("NavMesh")->AddComponent<NavMeshSurface>();
    surface->agentRadius = 0.4f;
    surface->EnsureBuilt();
  }
  /// Runs `seconds` and returns the longest time a bot stood (within half a metre) without fighting.
  float LongestIdleStand(const std::vector<AIShooter*>& bots, double seconds) {
    std::vector<glm::vec3> anchor;
    std::vector<float> stood(bots.size(), 0.f);
    float longest = 0.f;
    for (AIShooter* b : bots) anchor.push_back(b->transform().Position());
    for (int i = 0, n = static_cast<int>(seconds * 60); i < n; ++i) {
      world.Frame(1.0 / 60);
      for (size_t k = 0; k < bots.size(); ++k) {
        glm::vec3 here = bots[k]->transform().Position();
        // The anchor moves only once the bot is over half a metre from it, so shuffling on the
        // spot still counts as standing. At 0.2 m/s a bot needs 2.5 s to get clear, and all of
        // that is counted.
        if (bots[k]->state() == AIShooterState::Attack || ai::FlatDistance(here, anchor[k]) > 0.5f) {
          anchor[k] = here;
          stood[k] = 0.f;
        } else {
          stood[k] += 1.f / 60;
          // Updated every frame, so a stand still going on when the run ends is counted too.
          longest = std::max(longest, stood[k]);
        }
      }
    }
    return longest;
  }
};

TEST_F(KitAIStuckTest, AWallItCannotGetPastSendsItAnotherWay) {
  Floor(40);
  // A closed room with the target inside: the way there ends at the wall.
  Block("North", {10.f, 0.f, 3.5f}, {8.f, 3.f, 1.f});
  Block("South", {10.f, 0.f, -3.5f}, {8.f, 3.f, 1.f});
  Block("East", {13.5f, 0.f, 0.f}, {1.f, 3.f, 6.f});
  Block("West", {6.5f, 0.f, 0.f}, {1.f, 3.f, 6.f});
  Character("Target", "Player", {10.f, 0.f, 0.f}, 1000);
  AIShooter* bot = Bot("Bot", {-6.f, 0.f, 0.f}, {"Player"});
  Surface();
  EXPECT_LT(LongestIdleStand({bot}, 15), 3.f);
  // Without this the idle limit could be met by a bot that never came to the wall, and the detour
  // would go untested.
  EXPECT_GE(bot->stuckWatch().stuckCount(), 1) << "it did reach the wall and wait there";
  EXPECT_GE(bot->detours(), 1);
}

TEST_F(KitAIStuckTest, FromACornerItFindsTheWayRound) {
  Floor(40);
  Block("WallX", {4.f, 0.f, 0.f}, {8.f, 3.f, 1.f});
  Block("WallZ", {0.f, 0.f, 4.f}, {1.f, 3.f, 8.f});
  Character("Target", "Player", {-12.f, 0.f, -12.f}, 100000);
  // The bot starts in the angle of two walls that run 8 m along +x and +z, with the target
  // diagonally behind them. It must first walk away from the target, round the end of one wall.
  AIShooter* bot = Bot("Bot", {1.2f, 0.f, 1.2f}, {"Player"});
  Surface();
  EXPECT_LT(LongestIdleStand({bot}, 12), 3.f);
  EXPECT_EQ(bot->state(), AIShooterState::Attack);
  // It starts about 18.7 m away, so 13 m shows that it really left the corner.
  EXPECT_LT(glm::length(bot->transform().Position() - glm::vec3(-12.f, 0.f, -12.f)), 13.f);
}

TEST_F(KitAIStuckTest, TwoBotsMeetingHeadOnInACorridorBothGetThrough) {
  Floor(44);
  // The inner faces lie at z 1.1 and -1.1, a gap of 2.2 m. Two bots 0.8 m wide fit side by side
  // with 0.6 m to spare, but not if both keep to the middle.
  Block("Left", {0.f, 0.f, 1.6f}, {14.f, 3.f, 1.f});
  Block("Right", {0.f, 0.f, -1.6f}, {14.f, 3.f, 1.f});
  // Each bot fights a target beyond the far end of the corridor.
  Character("East", "Player", {18.f, 0.f, 0.f}, 100000);
  Character("West", "CompanionAI", {-18.f, 0.f, 0.f}, 100000);
  AIShooter* eastward = Bot("Eastward", {-9.f, 0.f, 0.f}, {"Player"});
  AIShooter* westward = Bot("Westward", {9.f, 0.f, 0.f}, {"CompanionAI"});
  Surface();
  EXPECT_LT(LongestIdleStand({eastward, westward}, 15), 3.f);
  // The bots started at -9 and 9. With one past 3 and the other past -3 they have changed sides,
  // so neither simply backed out.
  EXPECT_GT(eastward->transform().Position().x, 3.f);
  EXPECT_LT(westward->transform().Position().x, -3.f);
}

TEST(KitAIStuckWatch, CountsOnlySpellsWithoutProgressThatOutlastThePatience) {
  // Standing for 5 s with a goal outlasts the patience at 2 s and again at 4 s; a third trip would
  // need 6 s, hence two. The stuck time still adds up to the full 5 s, so a trip restarts the
  // patience but not the total.
  struct Case {
    const char* what;
    float speed;  // metres a second toward the goal
    bool wants;
    int trips;
    double stuck;
  } cases[] = {
      {"walking", 1.f, true, 0, 0.0},
      {"standing with a goal", 0.f, true, 2, 5.0},
      {"standing without one", 0.f, false, 0, 0.0},
      {"crawling, 0.75 m in 3.75 s", 0.2f, true, 1, 3.75},
  };
  for (const Case& c : cases) {
    AIStuckWatch watch;
    // The goal is 100 m off, so even the walker, who covers 5 m, does not arrive and end the case
    // early.
    glm::vec3 at(0.f), goal(100.f, 0.f, 0.f);
    bool tripped = false;
    int trips = 0;
    for (int i = 0; i < 300; ++i) {  // 5 s
      at.x += c.speed / 60.f;
      tripped = watch.Update(1.f / 60, at, goal, c.wants);
      // Counting true results works because Update returns true only in the frame of a trip, not
      // all through the spell.
      trips += tripped ? 1 : 0;
    }
    EXPECT_EQ(trips, c.trips) << c.what;
    EXPECT_NEAR(watch.stuckSeconds(), c.stuck, 0.05) << c.what;
  }
}

}  // namespace
}  // namespace tps
