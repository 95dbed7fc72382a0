// Sight through the physics world: what stands between a bot's eye and its target's chest hides it,
// and what is lower than the line between them does not.
#include <gtest/gtest.h>

#include "../testbed/KitArenaFixture.h"
#include "kit/AIShooter.h"
#include "platform/physics/CapsuleCollider.h"

namespace tps {
namespace {

// Every case builds its own world with a floor, puts one thing or nothing halfway between a bot
// and a target 10 m ahead, and runs half a second before asking if the bot sees it. Fighters carry
// real capsules, so their bodies can block sight as walls do. Physics is started before the scene
// is built and stopped at the end of each pass.
class KitAISightTest : public KitArenaTest {
 protected:
  GameObject* Fighter(const std::string& name, const std::string& tag, glm::vec3 at) {
    GameObject* g = World::Current().CreateGameObject(name);
    g->tag = tag;
    g->transform.localPosition = at;
    g->AddComponent<Health>();
    auto* capsule = g->AddComponent<CapsuleCollider>();
    capsule->radius = 0.4f;
    capsule->height = 1.8f;
    capsule->center = glm::vec3(0.f, 0.9f, 0.f);
    return g;
  }
};

TEST_F(KitAISightTest, TallCoverAndBodiesHideTheTargetLowCoverDoesNot) {
  struct Case {
    const char* between;
    bool seen;
  } cases[] = {{"nothing", true}, {"a 2 m wall", false}, {"a 1 m wall", true}, {"another fighter", false}};
  for (const Case& c : cases) {
    World fresh;
    Physics::Start();
    Floor(30);
    std::string between = c.between;
    if (between == "a 2 m wall") Block("Wall", {0.f, 0.f, 5.f}, {4.f, 2.f, 0.5f});
    // The line of sight runs between 1 and 2 m up, so this wall stays under it and the taller one
    // cuts it.
    if (between == "a 1 m wall") Block("Wall", {0.f, 0.f, 5.f}, {4.f, 1.f, 0.5f});
    // Untagged, so the bystander is no target itself and can only stand in the way.
    if (between == "another fighter") Fighter("Bystander", "Untagged", {0.f, 0.f, 5.f});
    GameObject* bot = Fighter("Bot", "Enemy", {0.f, 0.f, 0.f});
    fresh.CreateGameObject("Gun", bot)->AddComponent<ShooterWeapon>();
    auto* ai = bot->AddComponent<AIShooter>();
    Fighter("Target", "Player", {0.f, 0.f, 10.f});
    for (int i = 0; i < 30; ++i) fresh.Frame(1.0 / 60);
    EXPECT_EQ(ai->seesTarget(), c.seen) << c.between;
    Physics::Stop();
  }
  // The last pass left physics stopped, so it is started again before the fixture takes over.
  Physics::Start();
}

}  // namespace
}  // namespace tps
