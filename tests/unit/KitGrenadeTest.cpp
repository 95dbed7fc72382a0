// Grenades: the count and its display with the game's update hooks, the fuse, and a blast whose
// damage falls off over its radius.
#include <gtest/gtest.h>

#include "../testbed/KitTestFixture.h"
#include "../testbed/PhysicsTestScene.h"
#include "kit/Explosion.h"
#include "kit/Grenade.h"
#include "kit/GrenadeThrower.h"
#include "platform/physics/Physics.h"

namespace tps {
namespace {

// Follows grenades from the count in the player's hands to the damage of the blast. The fixture
// links a GrenadeThrower holding 3 of 3 to a GrenadeCountDisplay with two labels, so a change of
// count reaches the labels and the update hooks. Later tests let a thrown grenade's fuse run out,
// check the falloff formula alone, and place an Explosion straight into the world with physics
// running.
class KitGrenadeTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    GameObject* hud = world.CreateGameObject("GrenadeCount");
    current = world.CreateGameObject("Current", hud)->AddComponent<Label>();
    maximum = world.CreateGameObject("Max", hud)->AddComponent<Label>();
    display = hud->AddComponent<GrenadeCountDisplay>();
    display->currentLabel = current;
    display->maxLabel = maximum;
    thrower = Character("Player")->gameObject().AddComponent<GrenadeThrower>();
    thrower->count = thrower->maxCount = 3;
    thrower->display = display;
  }
  Label* current = nullptr;
  Label* maximum = nullptr;
  GrenadeCountDisplay* display = nullptr;
  GrenadeThrower* thrower = nullptr;
};

TEST_F(KitGrenadeTest, TheDisplayShowsEveryCountAndItsHooksRunOnEachUpdate) {
  std::vector<std::string> heard;
  GrenadeCountDisplay::AddUpdateHook("voice", [&](GrenadeCountDisplay& d, int now, int most) {
    heard.push_back(std::to_string(now) + "/" + std::to_string(most) + " temp " + std::to_string(d.temp));
    // Raised after the line above has recorded it, so the updates hear 0, 1, 2 and then 2 again,
    // where min holds it.
    d.temp = std::min(d.temp + 1, 2);  // the hook keeps its own count on the display
  });
  Frames(1);  // the first count shown before the first frame
  for (int i = 0; i < 4; ++i) thrower->Throw();
  EXPECT_EQ(heard, (std::vector<std::string>{"3/3 temp 0", "2/3 temp 1", "1/3 temp 2", "0/3 temp 2"}))
      << "the fourth throw finds none and changes nothing";
  EXPECT_EQ(current->text, "0");
  EXPECT_EQ(maximum->text, "3");
  EXPECT_EQ(current->color, display->emptyColor);
  // 0 + 5 is cut to the maximum of 3, and the colour returns to normal because the count is above
  // zero.
  thrower->AddGrenades(5);
  EXPECT_EQ(thrower->count, 3) << "up to the maximum";
  EXPECT_EQ(current->color, display->normalColor);
  // One update for the first showing, three for the throws that had a grenade and one for the
  // refill; the empty throw adds none.
  EXPECT_EQ(display->updates(), 5);
}

TEST_F(KitGrenadeTest, AThrowTakesOneAndTheGrenadeGoesOffAfterItsFuse) {
  thrower->fuseTime = 1;
  thrower->radius = 4;
  thrower->damage = 100;
  thrower->throwSpeed = 0;  // dropped at the feet
  thrower->shootByID = 2;
  Health* near = Character("Near", 200, {1.f, 0.f, 0.f});
  // 4.5 m away, just past the 4 m radius.
  Health* edge = Character("Edge", 200, {0.f, 0.f, 4.5f});
  Frames(1);
  GameObject* thrown = thrower->ThrowFrom({0.f, 0.f, 0.f}, {0.f, 0.f, 1.f});
  ASSERT_NE(thrown, nullptr);
  EXPECT_EQ(thrower->count, 2);
  auto* grenade = thrown->GetComponent<Grenade>();
  // Stop its fall for a clean distance.
  Target("Ground", "Untagged", {0.f, -0.6f, 0.f}, nullptr, 0.5f);
  int shootBy = 0;
  near->AddDamagedListener([&](const Damage& d) { shootBy = d.shootByID; });
  // The two runs stand on either side of the 1 s fuse: 0.95 s is too early, and 1.05 s in total is
  // past it.
  Run(0.95);
  EXPECT_FALSE(grenade->exploded());
  EXPECT_EQ(near->currentHealth, 200);
  Run(0.1);
  EXPECT_LT(near->currentHealth, 200);
  // 100 * (1 - 1/4) = 75. The margin of 2 allows for the grenade not resting at exactly 1 m.
  EXPECT_NEAR(near->currentHealth, 200 - 75, 2) << "1 m of a 4 m radius: three quarters";
  EXPECT_EQ(edge->currentHealth, 200) << "out of reach";
  // The thrower's id must travel through the grenade and its blast into the Damage; shootBy starts
  // at 0, so a lost id would show.
  EXPECT_EQ(shootBy, 2);
}

TEST_F(KitGrenadeTest, BlastDamageFallsOffLinearlyToNothingAtTheRadius) {
  Blast blast;
  blast.radius = 5;
  blast.damage = 200;
  struct Case {
    float distance;
    int damage;
  };
  // The damage is 200 * (1 - distance / 5): 1 m gives 160 and 4.9 m gives 4. At 7 m the formula
  // would go negative, so the result must stop at 0.
  for (Case c : {Case{0, 200}, Case{1, 160}, Case{2.5f, 100}, Case{4.9f, 4}, Case{5, 0}, Case{7, 0}})
    EXPECT_EQ(Explosion::DamageAt(blast, c.distance), c.damage) << c.distance << " m";
}

TEST_F(KitGrenadeTest, AnExplosionObjectDamagesEachCharacterOnceAndRemovesItself) {
  ShotResolver::ResetCaster();
  // This fixture's SetUp does not start physics, so the test starts it here and stops it at the
  // end.
  Physics::Start();
  Health* victim = Character("Victim", 100, {2.f, 0.f, 0.f});
  // Two colliders of the same character inside the blast.
  for (glm::vec3 at : {glm::vec3(2.f, 0.f, 0.f), glm::vec3(2.5f, 1.f, 0.f)})
    PhysicsTestScene::Box(world, "Part", at, glm::vec3(0.4f))->SetParent(&victim->gameObject());
  GameObject* boom = world.CreateGameObject("Explosion");
  auto* explosion = boom->AddComponent<Explosion>();
  explosion->radius = 4;
  explosion->damage = 80;
  explosion->lifetime = 0.5f;
  Frames(1);
  // Counts characters, not colliders: both boxes belong to the victim.
  EXPECT_EQ(explosion->damaged(), 1);
  // 80 * (1 - 2/4) = 40, taken once from 100. A second hit through the other box would leave less
  // than 60.
  EXPECT_EQ(victim->currentHealth, 60) << "once, at 2 m of 4";
  // Longer than the 0.5 s lifetime, so the object must be gone from the world by now.
  Run(0.55);
  EXPECT_EQ(world.FindByPath("/Explosion"), nullptr);
  Physics::Stop();
}

}  // namespace
}  // namespace tps
