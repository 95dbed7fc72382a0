// Trigger and contact events: what each side hears, in what order, and that nothing is heard from
// colliders that are switched off.
#include <gtest/gtest.h>

#include "../testbed/PhysicsTestFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace tps {
namespace {

using Scene = PhysicsTestScene;
using Lines = std::vector<std::string>;

// A kinematic player with a probe, walked through the trigger zones by its Transform.
GameObject* Player(World& world, glm::vec3 at) {
  // Every test's player is a 0.5 m box made by this one call, so its size and body kind stay the
  // same while tests vary only the position and the moment it moves.
  GameObject* player = Scene::Box(world, "Player", at, glm::vec3(0.5f), 0.f, true);
  player->tag = "Player";
  player->AddComponent<PhysicsTestProbe>();
  return player;
}

TEST_F(PhysicsTest, TriggerEventsComeAfterTheStepInOrderAndNameTheOthersTag) {
  // The zones lie apart on x, so each stop has one answer: at -3 the player is in neither, at 0
  // only in ZoneA, at 2.5 only in ZoneB, and at 6 in neither again.
  Scene::TriggerBox(world, "ZoneA", {0.f, 0.f, 0.f}, glm::vec3(2.f));
  Scene::TriggerBox(world, "ZoneB", {2.5f, 0.f, 0.f}, glm::vec3(2.f))->tag = "Dead";
  GameObject* player = Player(world, {-3.f, 0.f, 0.f});
  Scene::Step(2);
  EXPECT_TRUE(Journal().empty());
  player->transform.localPosition.x = 0.f;
  EXPECT_TRUE(Journal().empty()) << "nothing is heard before the step";
  Scene::Step(1);
  // A journal line reads listener:event(other's name/other's tag). One overlap gives two lines,
  // and the zone's comes first because it entered the world before the player.
  EXPECT_EQ(Journal(), (Lines{"ZoneA:Enter(Player/Player)", "Player:Enter(ZoneA/Untagged)"}));
  // The journal is shared by all probes and keeps growing, so it is cleared before each phase that
  // compares the whole list.
  PhysicsTestProbe::Journal().clear();
  Scene::Step(5);
  EXPECT_TRUE(Journal().empty()) << "staying inside is no news";
  player->transform.localPosition.x = 2.5f;  // from one zone into the next in one step: the exit comes first
  Scene::Step(1);
  EXPECT_EQ(Journal(), (Lines{"ZoneA:Exit(Player/Player)", "Player:Exit(ZoneA/Untagged)",
                              "ZoneB:Enter(Player/Player)", "Player:Enter(ZoneB/Dead)"}));
  PhysicsTestProbe::Journal().clear();
  player->transform.localPosition.x = 6.f;
  Scene::Step(1);
  EXPECT_EQ(Journal(), (Lines{"ZoneB:Exit(Player/Player)", "Player:Exit(ZoneB/Dead)"}));
}

TEST_F(PhysicsTest, ATriggerNoticesFallingBodiesButNotStaticColliders) {
  Scene::TriggerBox(world, "Water", {0.f, 0.f, 0.f}, {10.f, 2.f, 10.f})->tag = "Dead";
  // A rock that counted would add a Water line naming it, and the exact comparison below would
  // fail.
  Scene::Box(world, "Rock", {3.f, 0.f, 0.f}, glm::vec3(1.f));  // static, inside the water from the start
  Scene::Floor(world);
  GameObject* ball = Scene::Sphere(world, "Ball", {0.f, 5.f, 0.f}, 0.5f, 1.f);
  ball->AddComponent<PhysicsTestProbe>();
  Scene::Step(60);
  // There is no Exit from the water because the ball comes to rest on the floor while still inside
  // it. The floor has no probe here, so only the ball's side of the hit is written.
  EXPECT_EQ(Journal(),
            (Lines{"Water:Enter(Ball/Untagged)", "Ball:Enter(Water/Dead)", "Ball:Hit(Floor/Untagged)"}));
}

TEST_F(PhysicsTest, AColliderThatGoesWhileInsideEndsItsOverlapsAtOnce) {
  // The zone always hears the exit; the player only while its object is still there to listen.
  struct Case {
    const char* what;
    void (*remove)(World&, GameObject& player);
    // The lines expected as soon as remove returns, before any further physics step is asked for.
    Lines heard;
  };
  const Case cases[] = {
      {"collider disabled",
       [](World&, GameObject& p) { p.GetComponent<Collider>()->SetEnabled(false); },
       {"Zone:Exit(Player/Player)", "Player:Exit(Zone/Untagged)"}},
      {"object deactivated", [](World&, GameObject& p) { p.SetActive(false); }, {"Zone:Exit(Player/Player)"}},
      {"object destroyed",
       [](World& w, GameObject& p) {
         w.Destroy(&p);
         w.Frame(1.0 / 120);  // the destroy queue runs at the end of the frame
       },
       {"Zone:Exit(Player/Player)"}},
  };
  for (const Case& c : cases) {
    GameObject* zone = Scene::TriggerBox(world, "Zone", {0.f, 0.f, 0.f}, glm::vec3(2.f));
    // A GameObjectRef rather than a raw pointer, since one case destroys the player. The ref then
    // tests false, which the clean-up at the end of the loop relies on.
    GameObjectRef player = Player(world, {0.f, 0.f, 0.f});
    Scene::Step(1);
    PhysicsTestProbe::Journal().clear();
    c.remove(world, *player);
    EXPECT_EQ(Journal(), c.heard) << c.what;
    Scene::Step(3);
    // The journal is not cleared after the first check, so an equal list means that three more
    // steps added nothing.
    EXPECT_EQ(Journal(), c.heard) << c.what << ": nothing more from a collider that is gone";
    world.DestroyImmediate(zone);
    if (player) world.DestroyImmediate(player.Get());
    PhysicsTestProbe::Journal().clear();
  }
}

TEST_F(PhysicsTest, ADisabledColliderIsNotNoticedUntilEnabledAgain) {
  GameObject* zone = Scene::TriggerBox(world, "Zone", {0.f, 0.f, 0.f}, glm::vec3(2.f));
  zone->GetComponent<Collider>()->SetEnabled(false);
  Player(world, {0.f, 0.f, 0.f});
  Scene::Step(5);
  EXPECT_TRUE(Journal().empty());
  zone->GetComponent<Collider>()->SetEnabled(true);
  Scene::Step(1);
  EXPECT_EQ(Journal(), (Lines{"Player:Enter(Zone/Untagged)", "Zone:Enter(Player/Player)"}))
      << "the re-enabled zone entered the world after the player";
}

TEST_F(PhysicsTest, AnEnterHandlerMaySwitchTheOtherOffAndOnlyThoseToldHearTheExit) {
  GameObject* zone = Scene::TriggerBox(world, "Zone", {0.f, 0.f, 0.f}, glm::vec3(2.f));
  // The zone is told first and switches the player's collider off before the player's turn comes.
  // The player therefore hears no Enter, and without an Enter it gets no Exit either.
  zone->GetComponent<PhysicsTestProbe>()->disableOtherOnEnter = true;
  Player(world, {0.f, 0.f, 0.f});
  Scene::Step(2);
  EXPECT_EQ(Journal(), (Lines{"Zone:Enter(Player/Player)", "Zone:Exit(Player/Player)"}));
}

TEST_F(PhysicsTest, ACollisionIsReportedOnceAfterTheStepWithWhereAndHowHard) {
  GameObject* floor = Scene::Floor(world);
  floor->tag = "Ground";
  floor->AddComponent<PhysicsTestProbe>();
  GameObject* ball = Scene::Sphere(world, "Ball", {0.f, 3.f, 0.f}, 0.5f, 2.f);
  auto* probe = ball->AddComponent<PhysicsTestProbe>();
  int steps = 0;
  // Stepping one at a time stops the loop on the very step that reports the hit, so the pose
  // compared below is still that step's. The limit of 100 ends the loop if no contact ever comes.
  while (probe->hits == 0 && steps < 100) {
    Scene::Step(1);
    ++steps;
  }
  ASSERT_EQ(probe->hits, 1);
  EXPECT_EQ(probe->positionAtHit, ball->transform.localPosition)
      << "the hook saw the pose its step ended with";
  Scene::Step(100);
  EXPECT_EQ(Journal(), (Lines{"Floor:Hit(Ball/Untagged)", "Ball:Hit(Floor/Ground)"}));
  EXPECT_EQ(probe->hits, 1) << "resting on the floor is no new contact";
  const Collision& hit = probe->lastHit;
  EXPECT_EQ(hit.gameObject.Get(), floor);
  EXPECT_EQ(hit.collider.Get(), floor->GetComponent<Collider>());
  EXPECT_EQ(hit.thisCollider.Get(), ball->GetComponent<Collider>());
  EXPECT_FALSE(hit.rigidbody) << "the floor is static";
  EXPECT_NEAR(hit.normal.y, 1.f, 1e-3f) << "from the floor towards the ball";
  EXPECT_NEAR(hit.point.y, 0.f, 0.1f);
  // The ball's underside starts at 3 - 0.5 = 2.5 m. With g near 9.81 that gives about 7 m/s at the
  // floor, so a bound of 6 leaves room for the step size.
  EXPECT_LT(hit.relativeVelocity.y, -6.f) << "about sqrt(2 g 2.5) downwards";
  EXPECT_GT(hit.impulse, 0.f);
}

}  // namespace
}  // namespace tps
