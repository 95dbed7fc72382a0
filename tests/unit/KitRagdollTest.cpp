// Ragdolls of part-built characters: the parts get kinematic bodies that follow the character while it
// lives; death type 2 lets them fall at once, type 1 after the death fall, type 0 never; the capsule and
// the motor stop; the bodies come to rest on the floor, not through it; and coming back to life stands
// the character up again.
#include <gtest/gtest.h>

#include "../testbed/KitTestFixture.h"
#include "../testbed/PhysicsTestScene.h"
#include "kit/CharacterMotor.h"
#include "kit/DeathRagdoll.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Humanoid.h"

namespace tps {
namespace {

// Builds a walking soldier on a physics floor, kills or revives it through its health, and checks
// that bodies, colliders, capsule and motor switch together. Soldier() leaves the health, capsule
// and motor in the fixture's fields, and a later call overwrites them. The tests then set the
// health, step the clock where time matters, and read isLimp() and the limbs' kinematic flags.
// Physics starts after the base fixture is up and stops before it goes down.
class KitRagdollTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Physics::Start();
    PhysicsTestScene::Floor(world);
  }
  void TearDown() override {
    Physics::Stop();
    KitTest::TearDown();
  }
  /// A built soldier with a capsule, a motor and a ragdoll, walking forward, dying as `type` says.
  DeathRagdoll* Soldier(DeathType type) {
    health = Character("Soldier", 100, {0.f, 0.05f, 0.f});
    GameObject& soldier = health->gameObject();
    health->deathType = type;
    BuildHumanoid(soldier, HumanoidLook{});
    capsule = soldier.AddComponent<CapsuleCollider>();
    capsule->radius = 0.4f;
    capsule->height = 1.8f;
    // Half the height of 1.8, so the capsule's bottom sits at the character's origin, its feet.
    capsule->center = {0.f, 0.9f, 0.f};
    motor = soldier.AddComponent<CharacterMotor>();
    motor->SetMoveInput({0.f, 1.f});
    auto* ragdoll = soldier.AddComponent<DeathRagdoll>();
    // The ragdoll gets half a second of frames before it is handed out, so callers find it built
    // and the character already walking.
    Run(0.5);
    return ragdoll;
  }
  // Dereferences ragdoll() unchecked, so call it once the ragdoll has been built; the copy test
  // asserts that first.
  std::vector<Rigidbody*> Limbs(DeathRagdoll* r) const { return r->ragdoll()->Limbs(); }

  Health* health = nullptr;
  CapsuleCollider* capsule = nullptr;
  CharacterMotor* motor = nullptr;
};

TEST_F(KitRagdollTest, ThePartsFollowTheLivingCharacterThenFallAtOnceAndSettleOnTheFloor) {
  DeathRagdoll* ragdoll = Soldier(DeathType::Ragdoll);
  std::vector<Rigidbody*> limbs = Limbs(ragdoll);
  ASSERT_EQ(limbs.size(), 6u) << "body, head, two arms, two legs";
  for (Rigidbody* limb : limbs) EXPECT_TRUE(limb->isKinematic()) << limb->gameObject().name;
  GameObject* body = health->gameObject().Find("Body");
  for (Collider* c : body->GetComponentsInChildren<Collider>(true))
    EXPECT_FALSE(c->enabled()) << c->gameObject().name << ": alive, shots strike the capsule, not the limbs";
  Physics::SyncTransforms();
  EXPECT_NEAR(body->GetComponent<Rigidbody>()->position().z, health->transform().Position().z, 1e-4f)
      << "the hips' body walks with the character";

  // No frame runs between this and the checks below, so the limbs, the capsule and the motor must
  // all switch inside the health change itself.
  health->SetCurrentHealth(0);
  EXPECT_TRUE(ragdoll->isLimp());
  for (Rigidbody* limb : limbs) EXPECT_FALSE(limb->isKinematic()) << limb->gameObject().name;
  EXPECT_FALSE(capsule->enabled()) << "the capsule no longer stands in the way";
  EXPECT_FALSE(motor->enabled());
  for (Collider* c : body->GetComponentsInChildren<Collider>()) EXPECT_TRUE(c->enabled());

  Run(1.8);
  for (Rigidbody* limb : limbs)
    EXPECT_TRUE(limb->IsSleeping()) << limb->gameObject().name << ": down, it leaves the solver soon after";
  // Makes 3 s since the death, counting the 1.8 s above.
  Run(1.2);
  for (Rigidbody* limb : limbs) {
    const GameObject& part = limb->gameObject();
    for (const auto& component : part.components()) {
      auto* c = dynamic_cast<Collider*>(component.get());
      if (!c) continue;
      // Measures the collider's centre in world space rather than the part's origin, so the height
      // bounds apply to the solid shape.
      glm::vec3 centre = part.transform.TransformPoint(c->center);
      EXPECT_GT(centre.y, 0.02f) << part.name << " lies on the floor, not through it";
      EXPECT_LT(centre.y, 0.6f) << part.name << " fell down";
    }
    EXPECT_LT(glm::length(limb->velocity()), 0.2f) << part.name << " came to rest";
  }
}

// Samples each death type at 0, 0.4 and 0.6 s, on both sides of a 0.5 s fall. AnimationThenRagdoll
// must still be up at 0.4 s and limp at 0.6 s.
TEST_F(KitRagdollTest, DeathTypesChooseWhenTheBodyGoesLimp) {
  struct Case {
    DeathType type;
    float fallTime;
    bool limpAt0;
    bool limpBeforeFall;
    bool limpAfterFall;
  };
  const Case cases[] = {
      {DeathType::Animation, 0.5f, false, false, false},
      {DeathType::AnimationThenRagdoll, 0.5f, false, false, true},
      {DeathType::Ragdoll, 0.5f, true, true, true},
  };
  for (const Case& c : cases) {
    World fresh;
    Physics::Start();
    // The floor from SetUp lies in the fixture's world, so this world needs its own.
    PhysicsTestScene::Floor(fresh);
    DeathRagdoll* ragdoll = Soldier(c.type);
    // Must be set before the death. With the clip's 1.2 s, AnimationThenRagdoll would not yet be
    // limp at the last check, 0.6 s in.
    ragdoll->deathFallTime = c.fallTime;
    health->SetCurrentHealth(0);
    EXPECT_EQ(ragdoll->isLimp(), c.limpAt0) << static_cast<int>(c.type);
    Run(0.4);
    EXPECT_EQ(ragdoll->isLimp(), c.limpBeforeFall) << static_cast<int>(c.type);
    // The capsule follows limpness, not death: a dead character that is still up keeps it enabled.
    EXPECT_EQ(capsule->enabled(), !c.limpBeforeFall);
    Run(0.2);
    EXPECT_EQ(ragdoll->isLimp(), c.limpAfterFall) << static_cast<int>(c.type);
  }
}

TEST_F(KitRagdollTest, ACharacterKilledBeforeItsFirstFrameFallsAllTheSame) {
  health = Character("Soldier", 100, {0.f, 0.05f, 0.f});
  health->deathType = DeathType::Ragdoll;
  BuildHumanoid(health->gameObject(), HumanoidLook{});
  auto* ragdoll = health->gameObject().AddComponent<DeathRagdoll>();
  // The component has had no frame yet, so limpness is checked after one frame rather than at
  // once. There is also no capsule or motor here, and the fall must do without them.
  health->SetCurrentHealth(0);
  Frames(1);
  EXPECT_TRUE(ragdoll->isLimp());
}

TEST_F(KitRagdollTest, TheFallWaitsTheDeathClipsLength) {
  DeathRagdoll* ragdoll = Soldier(DeathType::AnimationThenRagdoll);
  EXPECT_FLOAT_EQ(ragdoll->FallTime(), 1.2f) << "HumanDeathForward is 1.2 s";
  ragdoll->deathClip = "NoSuchClip";
  EXPECT_FLOAT_EQ(ragdoll->FallTime(), 1.2f) << "a clip that cannot be read falls back to the same";
}

TEST_F(KitRagdollTest, ACopyOfABuiltCharacterKeepsOneBodyAPartAndFallsAlone) {
  DeathRagdoll* original = Soldier(DeathType::Ragdoll);
  // The original has run for half a second, so its parts already carry bodies when they are
  // copied. The copy's ragdoll has to take those over instead of adding a second set.
  GameObject* copy =
      world.Instantiate(health->gameObject(), {3.f, 0.05f, 0.f}, glm::quat(1.f, 0.f, 0.f, 0.f));
  Frames(2);
  auto* copied = copy->GetComponent<DeathRagdoll>();
  ASSERT_NE(copied->ragdoll(), nullptr);
  std::vector<Rigidbody*> limbs = Limbs(copied);
  ASSERT_EQ(limbs.size(), 6u);
  for (Rigidbody* limb : limbs) {
    // A limb still pointing into the original would have the original as its root.
    EXPECT_EQ(&limb->gameObject().Root(), copy) << "the copy's own parts";
    int bodies = 0;
    for (const auto& component : limb->gameObject().components())
      bodies += dynamic_cast<Rigidbody*>(component.get()) != nullptr;
    EXPECT_EQ(bodies, 1) << limb->gameObject().name << ": not built twice";
  }
  copy->GetComponent<Health>()->SetCurrentHealth(0);
  EXPECT_TRUE(copied->isLimp());
  EXPECT_FALSE(original->isLimp());
  for (Rigidbody* limb : Limbs(original)) EXPECT_TRUE(limb->isKinematic());
}

TEST_F(KitRagdollTest, ComingBackToLifeStandsTheCharacterUp) {
  DeathRagdoll* ragdoll = Soldier(DeathType::Ragdoll);
  GameObject* head = health->gameObject().Find("Body/Head");
  // The local position leaves out the distance walked, so the pose can be compared exactly after
  // the revival.
  glm::vec3 standing = head->transform.localPosition;
  health->SetCurrentHealth(0);
  Run(1);
  health->SetCurrentHealth(100);
  Frames(1);
  EXPECT_FALSE(ragdoll->isLimp());
  for (Rigidbody* limb : Limbs(ragdoll)) EXPECT_TRUE(limb->isKinematic());
  EXPECT_TRUE(capsule->enabled());
  EXPECT_TRUE(motor->enabled());
  EXPECT_NEAR(glm::length(head->transform.localPosition - standing), 0.f, 1e-5f);
}

}  // namespace
}  // namespace tps
