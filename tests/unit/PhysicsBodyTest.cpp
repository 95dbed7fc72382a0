// Bodies under the simulation: falling and resting, kinematic bodies moved by their Transforms, static
// colliders moved by game code, ragdolls let go, and runs that repeat bit for bit.
#include <gtest/gtest.h>

#include <cstring>

#include "../testbed/PhysicsTestFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ConeTwistJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/reflect/TypeInfo.h"

namespace tps {
namespace {

using Scene = PhysicsTestScene;

TEST_F(PhysicsTest, AFallingBoxLandsOnTheFloorAndComesToRest) {
  Scene::Floor(world);
  GameObject* box = Scene::Box(world, "Crate", {0.f, 5.f, 0.f}, glm::vec3(1.f), 10.f);
  auto* body = box->GetComponent<Rigidbody>();
  // A step lasts 0.02 s, so this is half a second: at Earth gravity the box has dropped about 1.3
  // m and reached nearly 5 m/s, well past both limits below.
  Scene::Step(25);
  EXPECT_LT(box->transform.localPosition.y, 4.f) << "the Transform follows the falling body";
  EXPECT_LT(body->velocity().y, -3.f);
  Scene::Step(200);
  EXPECT_NEAR(box->transform.localPosition.y, 0.5f, 0.02f);
  EXPECT_NEAR(box->transform.localPosition.x, 0.f, 0.01f);
  EXPECT_LT(glm::length(body->velocity()), 0.05f);
  // The dot product is the cosine of the tilt between the box's up axis and the world's; 0.999
  // allows about 2.6 degrees.
  EXPECT_NEAR(glm::dot(box->transform.localRotation * glm::vec3(0, 1, 0), glm::vec3(0, 1, 0)), 1.f, 1e-3f);
  EXPECT_TRUE(body->IsSleeping()) << "a body at rest for half a second sleeps";
}

TEST_F(PhysicsTest, GameCodeMovingADynamicBodyTeleportsItAndItKeepsFalling) {
  Scene::Floor(world);
  GameObject* ball = Scene::Sphere(world, "Ball", {0.f, 0.5f, 0.f}, 0.5f, 1.f);
  Scene::Step(150);
  ball->transform.localPosition = {5.f, 3.f, 0.f};  // a respawn
  Scene::Step(1);
  EXPECT_NEAR(ball->transform.localPosition.x, 5.f, 1e-4f);
  // One step of falling from rest is only about 4 mm, so the ball must be just under 3. Exactly 3
  // would mean it was placed but left without motion.
  EXPECT_LT(ball->transform.localPosition.y, 3.f);
  EXPECT_GT(ball->transform.localPosition.y, 2.9f);
  Scene::Step(100);
  EXPECT_NEAR(ball->transform.localPosition.y, 0.5f, 0.02f);
}

TEST_F(PhysicsTest, AKinematicBodyMovedByItsTransformPushesDynamicBodiesAside) {
  Scene::Floor(world);
  GameObject* crate = Scene::Box(world, "Crate", {0.f, 0.5f, 0.f}, glm::vec3(1.f), 1.f);
  GameObject* pusher = Scene::Box(world, "Pusher", {-2.f, 0.5f, 0.f}, {1.f, 1.f, 3.f}, 0.f, true);
  // Sixty moves of 0.05 m take the pusher from -2 to 1. Its face starts 1 m short of the crate, so
  // contact comes after about 20 steps, and 0.05 m per 0.02 s gives the 2.5 m/s expected below.
  for (int i = 0; i < 60; ++i) {
    pusher->transform.localPosition.x += 0.05f;
    Scene::Step(1);
  }
  EXPECT_NEAR(pusher->transform.localPosition.x, 1.f, 1e-4f) << "nothing moves a kinematic body";
  EXPECT_NEAR(pusher->GetComponent<Rigidbody>()->velocity().x, 2.5f, 0.01f) << "its velocity is its move";
  // Half a metre of pusher plus half a metre of crate puts the centres 1 m apart when touching;
  // 0.95 leaves 5 cm for overlap.
  EXPECT_GT(crate->transform.localPosition.x, 1.f + 0.95f) << "the crate was pushed ahead of it";
}

TEST_F(PhysicsTest, AKinematicWallBlocksAThrownBox) {
  Scene::Floor(world);
  GameObject* crate = Scene::Box(world, "Crate", {0.f, 0.5f, 0.f}, glm::vec3(1.f), 1.f);
  crate->GetComponent<Rigidbody>()->SetVelocity({8.f, 0.f, 0.f});
  Scene::Box(world, "Wall", {3.f, 1.5f, 0.f}, {1.f, 3.f, 3.f}, 0.f, true);
  Scene::Step(60);
  // The wall's near face is at 3 - 0.5 = 2.5 and the crate reaches 0.5 ahead of its centre, so the
  // centre must stop at 2, with 2 cm allowed for penetration.
  EXPECT_LT(crate->transform.localPosition.x, 2.f + 0.02f);
  EXPECT_GT(crate->transform.localPosition.x, 0.f);
}

TEST_F(PhysicsTest, AStaticColliderMovedByGameCodeCarriesBodiesAndWakesThemWhenItLeaves) {
  Scene::Floor(world);
  GameObject* ledge = Scene::Box(world, "Ledge", {0.f, 3.f, 0.f}, {2.f, 0.2f, 2.f});
  ledge->transform.localPosition.x = 5.f;  // before any step: the ledge is over there now
  GameObject* crate = Scene::Box(world, "Crate", {5.f, 4.f, 0.f}, glm::vec3(0.5f), 1.f);
  Scene::Step(200);
  // The ledge is 0.2 thick around y = 3, so its top is at 3.1, and the crate's centre rests 0.25
  // above that. A ledge still at x = 0 would let the crate drop to the floor.
  EXPECT_NEAR(crate->transform.localPosition.y, 3.1f + 0.25f, 0.02f) << "it landed on the moved ledge";
  // Must hold before the ledge moves: if the crate were still awake, its fall would say nothing
  // about waking.
  ASSERT_TRUE(crate->GetComponent<Rigidbody>()->IsSleeping());
  ledge->transform.localPosition.x = -5.f;
  Scene::Step(100);
  EXPECT_NEAR(crate->transform.localPosition.y, 0.25f, 0.02f)
      << "the sleeping crate fell when the ledge left";
}

TEST_F(PhysicsTest, AStaticColliderFollowsItsParentThroughStepsAndQueries) {
  // The step skips colliders whose transforms stayed as they were: a move of a parent, and a move
  // back after a query placed the collider, must still reach the physics world.
  Scene::Floor(world);
  GameObject* platform = world.CreateGameObject("Platform");
  GameObject* ledge = Scene::Box(world, "Ledge", {0.f, 3.f, 0.f}, {2.f, 0.2f, 2.f});
  ledge->SetParent(platform);
  Scene::Step(5);
  // Only the parent moves here. The ledge's own local position stays the same, so the change has
  // to be noticed through the hierarchy.
  platform->transform.localPosition.x = 5.f;
  Scene::Step(1);
  // No step runs between this move and the raycast, so the query itself has to bring the collider
  // up to date. Otherwise the ray would pass the ledge and hit the floor at 0.
  platform->transform.localPosition.x = 0.f;
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0.f, 10.f, 0.f}, {0.f, -1.f, 0.f}, 20.f, ~0u, hit));
  EXPECT_NEAR(hit.point.y, 3.1f, 0.01f) << "the query found the ledge back at the origin";
  // The last step saw the ledge at x = 5 and the query then placed it at 0. A step that compared
  // against its own last sight alone would find no change, leave the ledge at 0 and let the crate
  // fall past.
  platform->transform.localPosition.x = 5.f;
  GameObject* crate = Scene::Box(world, "Crate", {5.f, 4.f, 0.f}, glm::vec3(0.5f), 1.f);
  Scene::Step(200);
  EXPECT_NEAR(crate->transform.localPosition.y, 3.1f + 0.25f, 0.02f) << "it landed on the ledge moved again";
}

// A stick figure of three kinematic limbs under a root, joined at the hips and the neck.
struct Figure {
  GameObject* root;
  GameObject* torso;
  GameObject* leg;
  GameObject* head;
};

// Limb positions are local to the root at y = 2, so the torso's centre starts at 2, the leg's at
// 1.1 and the head's at 2.6. Every limb starts kinematic and stays where its bone is until the
// ragdoll is simulated.
Figure MakeFigure(World& world) {
  Figure f;
  f.root = world.CreateGameObject("Soldier");
  f.root->transform.localPosition = {0.f, 2.f, 0.f};
  auto limb = [&](const char* name, glm::vec3 at, glm::vec3 size) {
    GameObject* g = world.CreateGameObject(name, f.root);
    g->transform.localPosition = at;
    g->AddComponent<BoxCollider>()->size = size;
    auto* body = g->AddComponent<Rigidbody>();
    body->SetKinematic(true);
    return g;
  };
  f.torso = limb("Torso", {0.f, 0.f, 0.f}, {0.6f, 0.8f, 0.3f});
  f.leg = limb("Leg", {0.f, -0.9f, 0.f}, {0.25f, 0.9f, 0.25f});
  f.head = limb("Head", {0.f, 0.6f, 0.f}, {0.3f, 0.3f, 0.3f});
  auto* hip = f.leg->AddComponent<HingeJoint>();
  hip->connectedBody = f.torso->GetComponent<Rigidbody>();
  // Anchors are in the space of the limb that holds the joint. The hip is the leg's top end, -0.9
  // + 0.45 = -0.45 under the root, 5 cm below the torso's box; the neck likewise sits 5 cm above
  // it.
  hip->anchor = {0.f, 0.45f, 0.f};
  auto* neck = f.head->AddComponent<ConeTwistJoint>();
  neck->connectedBody = f.torso->GetComponent<Rigidbody>();
  neck->anchor = {0.f, -0.15f, 0.f};
  neck->axis = {0.f, 1.f, 0.f};
  f.root->AddComponent<Ragdoll>();
  return f;
}

// Both ways a ragdoll can live: limbs solid all along, or without colliders until let go (the kit's
// characters), when the physics keeps them out of its world.
TEST_F(PhysicsTest, RagdollLimbsFollowTheirBonesUntilLetGoThenFallTogether) {
  Scene::Floor(world);
  for (const bool toggleColliders : {false, true}) {
    SCOPED_TRACE(toggleColliders ? "colliders only while limp" : "solid limbs");
    Figure f = MakeFigure(world);
    // The first pass's figure stays in the world, so the second stands 3 m away in z to keep clear
    // of it.
    f.root->transform.localPosition.z = toggleColliders ? 3.f : 0.f;
    if (toggleColliders) {
      auto* ragdoll = f.root->GetComponent<Ragdoll>();
      ragdoll->toggleColliders = true;
      ragdoll->SetSimulated(false);
    }
    Scene::Step(20);
    // Compared exactly: even a rounding error from writing the body's pose back into the Transform
    // would fail.
    EXPECT_EQ(f.leg->transform.localPosition, glm::vec3(0.f, -0.9f, 0.f))
        << "kinematic limbs stay on their bones";
    EXPECT_NEAR(f.leg->GetComponent<Rigidbody>()->position().y, 1.1f, 1e-5f);
    // Ten moves of 0.1 m at 0.02 s each cover 1 m at 5 m/s, the figures checked below.
    for (int i = 0; i < 10; ++i) {  // the soldier runs along x
      f.root->transform.localPosition.x += 0.1f;
      Scene::Step(1);
    }
    EXPECT_NEAR(f.torso->GetComponent<Rigidbody>()->position().x, 1.f, 1e-5f);
    EXPECT_NEAR(f.torso->GetComponent<Rigidbody>()->velocity().x, 5.f, 1e-3f)
        << "a kinematic limb reports the velocity of its last move";

    // Letting go must keep the velocity gained from the Transform moves. The check after one step
    // allows 0.5 m/s because gravity and the joints already act in that step.
    f.root->GetComponent<Ragdoll>()->SetSimulated(true);
    Scene::Step(1);
    EXPECT_NEAR(f.torso->GetComponent<Rigidbody>()->velocity().x, 5.f, 0.5f)
        << "it falls on with the run's speed";
    Scene::Step(150);
    for (GameObject* limb : {f.torso, f.leg, f.head}) {
      // A figure still upright with its leg on the floor would have its torso at 0.9 + 0.45 =
      // 1.35, so 0.8 also tells a collapse from a landing on its feet.
      EXPECT_LT(limb->transform.Position().y, 0.8f) << limb->name << " fell to the floor";
      EXPECT_GE(limb->transform.Position().y, 0.f) << limb->name << " lies on the floor, not under it";
    }
    // The same hip point seen from each limb; in the starting pose both give y = 1.55. Any
    // distance between them now is how far the joint was pulled apart.
    glm::vec3 hipOnTorso = f.torso->transform.TransformPoint({0.f, -0.45f, 0.f});
    glm::vec3 hipOnLeg = f.leg->transform.TransformPoint({0.f, 0.45f, 0.f});
    EXPECT_LT(glm::length(hipOnTorso - hipOnLeg), 0.05f) << "the hip held the leg to the torso";
  }
}

/// A box hung 1 m under a kinematic hook without a collider, by a joint.
struct HookAndWeight {
  GameObject* hook;
  GameObject* weight;
};

HookAndWeight HangAWeight(World& world) {
  GameObject* hook = world.CreateGameObject("Hook");
  hook->transform.localPosition = {0.f, 5.f, 0.f};
  hook->AddComponent<Rigidbody>()->SetKinematic(true);
  GameObject* weight = Scene::Box(world, "Weight", {0.f, 4.f, 0.f}, glm::vec3(0.3f), 2.f);
  auto* rope = weight->AddComponent<ConeTwistJoint>();
  rope->connectedBody = hook->GetComponent<Rigidbody>();
  // In the weight's space: 1 m above its centre at y = 4 is y = 5, exactly where the hook is, so
  // the joint starts unstretched.
  rope->anchor = {0.f, 1.f, 0.f};
  return {hook, weight};
}

/// The hook moves 1 m along x over 50 frames.
void SwingTheHook(GameObject* hook) {
  // Spread over steps to give the hook a steady 1 m/s; a single jump of 1 m would be a different
  // test.
  for (int i = 0; i < 50; ++i) {
    hook->transform.localPosition.x += 0.02f;
    Scene::Step(1);
  }
}

TEST_F(PhysicsTest, AKinematicAnchorWithoutAColliderHoldsAndCarriesWhatHangsFromIt) {
  const auto [hook, weight] = HangAWeight(world);
  // Without the joint, 1.2 s of free fall would take the weight about 7 m down.
  Scene::Step(60);
  EXPECT_NEAR(weight->transform.Position().y, 4.f, 0.05f) << "it hangs, it does not fall";
  SwingTheHook(hook);
  // The hook ends at x = 1, but the weight may trail or swing behind it, so half the way is
  // enough.
  EXPECT_GT(weight->transform.Position().x, 0.5f) << "it went along with the hook";
  const glm::vec3 held = weight->transform.TransformPoint({0.f, 1.f, 0.f});
  EXPECT_LT(glm::length(held - hook->transform.Position()), 0.05f) << "still on the hook";
}

TEST_F(PhysicsTest, AWeightAsleepOnAKinematicHookWakesWhenTheHookMoves) {
  const auto [hook, weight] = HangAWeight(world);
  Scene::Step(200);
  // Without this the test would repeat the one above, since an awake weight follows the hook
  // anyway.
  ASSERT_TRUE(weight->GetComponent<Rigidbody>()->IsSleeping()) << "it hung still long enough to sleep";
  SwingTheHook(hook);
  EXPECT_GT(weight->transform.Position().x, 0.5f) << "the moving hook woke it and carried it";
}

TEST_F(PhysicsTest, VelocityAndKinematicFlagAreReflectedFields) {
  GameObject* ball = Scene::Sphere(world, "Ball", {0.f, 10.f, 0.f}, 0.5f, 1.f);
  auto* body = ball->GetComponent<Rigidbody>();
  const TypeInfo& type = Rigidbody::StaticType();
  std::string error;
  ASSERT_TRUE(type.FindField("velocity")->set(*body, glm::vec3(10.f, 0.f, 0.f), error)) << error;
  Scene::Step(1);
  // 10 m/s for one 0.02 s step is 0.2 m, so the reflected write reached the simulated body.
  EXPECT_NEAR(ball->transform.localPosition.x, 0.2f, 1e-4f);
  EXPECT_NEAR(type.FindField("velocity")->get(*body).As<glm::vec3>().x, 10.f, 1e-4f);
  ASSERT_TRUE(type.FindField("isKinematic")->set(*body, true, error)) << error;
  // The ball is in mid-air at 10 m/s when it turns kinematic, so an unchanged position after ten
  // steps shows that neither its speed nor gravity moves it any more.
  glm::vec3 held = ball->transform.localPosition;
  Scene::Step(10);
  EXPECT_EQ(ball->transform.localPosition, held);
  EXPECT_TRUE(type.FindField("isKinematic")->get(*body).As<bool>());
}

TEST_F(PhysicsTest, IgnoredPairsAndLayersPassThroughEachOther) {
  struct Case {
    const char* what;
    void (*ignore)(GameObject& ball, GameObject& floor);
  };
  const Case cases[] = {
      {"IgnoreCollision",
       [](GameObject& ball, GameObject& floor) {
         Physics::IgnoreCollision(*ball.GetComponent<Collider>(), *floor.GetComponent<Collider>());
       }},
      {"IgnoreLayerCollision",
       [](GameObject& ball, GameObject&) {
         ball.layer = 8;
         Physics::IgnoreLayerCollision(0, 8);
       }},
  };
  for (const Case& c : cases) {
    Physics::Start();
    GameObject* floor = Scene::Floor(world);
    GameObject* ball = Scene::Sphere(world, "Ball", {0.f, 2.f, 0.f}, 0.5f, 1.f);
    // The ball falls from 2 to about 1.2 and has not yet touched the floor, where its centre would
    // be at 0.5. The ignore rule thus applies to a pair already being simulated.
    Scene::Step(20);
    c.ignore(*ball, *floor);
    Scene::Step(100);
    EXPECT_LT(ball->transform.localPosition.y, -5.f) << c.what;
    // Both objects go before the next case, which makes its own floor and ball in the same world.
    world.DestroyImmediate(floor);
    world.DestroyImmediate(ball);
  }
}

// Boxes tumbling onto each other, with contact events, from a fresh world each time.
std::vector<float> RunPile(std::vector<std::string>& events) {
  World world;
  Physics::Start();
  PhysicsTestProbe::Journal().clear();
  Scene::Floor(world);
  std::vector<GameObject*> boxes;
  for (int i = 0; i < 24; ++i) {
    // Heights are 1.1 m apart, from 1 to 26.3, while x cycles through 0, 0.3 and 0.6 and z through
    // 0 and 0.2. The offsets, growing tilts and masses from 1 to 3.3 make the boxes tumble instead
    // of stacking neatly.
    glm::vec3 at(0.3f * static_cast<float>(i % 3), 1.f + 1.1f * static_cast<float>(i),
                 0.2f * static_cast<float>(i % 2));
    GameObject* box =
        Scene::Box(world, "Box" + std::to_string(i), at, glm::vec3(1.f), 1.f + 0.1f * static_cast<float>(i));
    box->transform.localRotation = glm::quat(glm::vec3(0.1f * static_cast<float>(i), 0.f, 0.2f));
    box->AddComponent<PhysicsTestProbe>();
    boxes.push_back(box);
  }
  Scene::Step(300);
  std::vector<float> state;
  for (GameObject* box : boxes) {
    const Transform& t = box->transform;
    state.insert(state.end(), {t.localPosition.x, t.localPosition.y, t.localPosition.z, t.localRotation.w,
                               t.localRotation.x, t.localRotation.y, t.localRotation.z});
  }
  events = PhysicsTestProbe::Journal();
  Physics::Stop();
  return state;
}

TEST(PhysicsDeterminismTest, TwoRunsOfTheSameSceneEndBitForBitAlike) {
  Log::SetEcho(false);
  std::vector<std::string> firstEvents, secondEvents;
  std::vector<float> first = RunPile(firstEvents);
  std::vector<float> second = RunPile(secondEvents);
  // The memcmp below reads this many floats from both buffers, so unequal sizes must end the test
  // here.
  ASSERT_EQ(first.size(), second.size());
  // Bytes are compared because == would accept 0 and -0 as the same, hiding a difference between
  // the runs.
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
  EXPECT_EQ(firstEvents, secondEvents);
  // Two empty journals would also be equal, so this makes sure there were contacts to compare.
  EXPECT_GT(firstEvents.size(), 24u) << "the boxes did hit things";
}

}  // namespace
}  // namespace tps
