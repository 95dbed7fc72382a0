// Bots that fight, with shots cast against test spheres and no legs: what they see (cone, range, cover),
// whom they fight, how they turn, the difficulty's reaction and aim, reloading, and the switches the game
// sets (hand adjustment, the dance-cancel trigger).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../testbed/KitTestFixture.h"
#include "kit/AIAim.h"
#include "kit/AIShooter.h"
#include "platform/animation/AnimationLibrary.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"

namespace tps {
namespace {

// Each case places foes round a bot that stands at the origin facing +z, runs the world for a
// while, then reads the bot's state, target and heading, the gun's shot count and the foes'
// health. SetUp gives the bot a gun of two shots a second with a large magazine, an attack range
// of 15 m and a detect range of 30 m; cases change these before running. Those that loop over
// settings call SetUp again on every pass, so the bot, gun and ai pointers must be read afresh
// after it.
class KitAIShooterTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    bot = Character("Bot", 100);
    gun = world.CreateGameObject("Gun", &bot->gameObject())->AddComponent<ShooterWeapon>();
    gun->damage = 10;
    gun->fireRate = 2;
    gun->magazineSize = gun->ammoInMagazine = 100;
    ai = bot->gameObject().AddComponent<AIShooter>();
    ai->attackRange = 15;
    ai->detectRange = 30;
  }
  /// A target character with a hit sphere round its chest.
  Health* Foe(const std::string& name, glm::vec3 at, const std::string& tag = "Player") {
    Health* foe = Character(name, 1000, at);
    foe->gameObject().tag = tag;
    Target(name + "Body", tag, at + glm::vec3(0.f, 1.2f, 0.f), &foe->gameObject());
    return foe;
  }
  // Yaw 0 is +z and 90 is +x, the same sense as Facing. At 10 m, -135 degrees gives about (-7.1,
  // 0, -7.1), behind and to the left.
  static glm::vec3 Around(float yawDegrees, float distance) {
    float a = glm::radians(yawDegrees);
    return {std::sin(a) * distance, 0.f, std::cos(a) * distance};
  }
  float Facing() const { return ai::YawOf(bot->transform().Forward()); }

  Health* bot = nullptr;
  ShooterWeapon* gun = nullptr;
  AIShooter* ai = nullptr;
};

TEST_F(KitAIShooterTest, ItShootsTheNearestTargetItSeesAndNothingElse) {
  Health* near = Foe("Near", {0.f, 0.f, 10.f});
  Health* far = Foe("Far", {1.f, 0.f, 12.f});
  Run(2);
  EXPECT_EQ(ai->state(), AIShooterState::Attack);
  EXPECT_EQ(ai->target(), &near->gameObject());
  EXPECT_LT(near->currentHealth, 1000);
  // At about 12 m this foe is also inside the 15 m attack range, so it stays unhurt only because
  // the other one is nearer.
  EXPECT_EQ(far->currentHealth, 1000);
  EXPECT_LE(gun->shotsFired(), 4) << "two shots a second at most, after the reaction time";
}

TEST_F(KitAIShooterTest, ItTurnsToATargetOnEverySide) {
  // Headings past 90 degrees are where reading the heading from Euler angles goes wrong.
  for (float yaw : {0.f, 90.f, 179.f, -135.f, -60.f}) {
    World fresh;
    SetUp();
    ai->fieldOfView = 360;
    Health* foe = Foe("Foe", Around(yaw, 10.f));
    Run(2);
    // The remainder brings the difference into -180 to 180: facing -179 with the target at 179
    // differs by -358, which becomes 2, not a near full turn.
    EXPECT_NEAR(std::remainder(Facing() - yaw, 360.f), 0.f, 8.f) << "target at " << yaw;
    EXPECT_LT(foe->currentHealth, 1000) << "target at " << yaw;
  }
}

TEST_F(KitAIShooterTest, ItSeesOnlyInsideItsConeAndRange) {
  // The field of view is the whole cone, half to each side: 140 reaches 70 degrees, so 65 is seen
  // and 80 is not, while 220 reaches 110 and takes in -100. Range is the 30 m detect range, so 25
  // m is seen though it lies beyond the attack range.
  struct Case {
    float yaw, distance, fieldOfView;
    bool seen;
  } cases[] = {{0.f, 10.f, 140.f, true},   {65.f, 10.f, 140.f, true}, {80.f, 10.f, 140.f, false},
               {180.f, 5.f, 140.f, false}, {180.f, 5.f, 360.f, true}, {0.f, 25.f, 140.f, true},
               {0.f, 35.f, 140.f, false},  {-100.f, 8.f, 220.f, true}};
  for (const Case& c : cases) {
    World fresh;
    SetUp();
    ai->fieldOfView = c.fieldOfView;
    Health* foe = Foe("Foe", Around(c.yaw, c.distance));
    Run(0.5);
    EXPECT_EQ(ai->seesTarget(), c.seen)
        << c.yaw << " degrees, " << c.distance << " m, cone " << c.fieldOfView;
    // Nothing is asked of the foes that are seen: one stands beyond attack range, and half a
    // second may be too short for a hit.
    if (!c.seen) {
      EXPECT_EQ(foe->currentHealth, 1000);
    }
  }
}

TEST_F(KitAIShooterTest, CoverHidesTheTargetAndRangeHoldsFire) {
  // 20 m lies between the attack range of 15 and the detect range of 30, so the bot sees the foe
  // but must come closer before it fires.
  Health* foe = Foe("Foe", {0.f, 0.f, 20.f});
  Run(0.5);
  EXPECT_TRUE(ai->seesTarget());
  EXPECT_EQ(ai->state(), AIShooterState::Chase) << "20 m: seen, not yet in range";
  Target("Crate", "Untagged", {0.f, 1.35f, 5.f}, nullptr, 1.f);
  // At 10 m the foe is within attack range, which leaves the crate, halfway along the line, as the
  // reason for holding fire.
  foe->transform().SetPosition({0.f, 0.f, 10.f});
  foe->gameObject().Find("FoeBody")->transform.SetPosition({0.f, 1.2f, 10.f});
  Run(1);
  EXPECT_FALSE(ai->seesTarget()) << "in range but behind the crate";
  EXPECT_EQ(ai->state(), AIShooterState::Chase);
  EXPECT_EQ(gun->shotsFired(), 0);
  EXPECT_EQ(foe->currentHealth, 1000);
}

TEST_F(KitAIShooterTest, ShotFromBehindItTurnsAndFightsBack) {
  Health* foe = Foe("Foe", {0.f, 0.f, -10.f});
  Run(0.5);
  EXPECT_FALSE(ai->seesTarget()) << "behind it";
  Damage shot;
  shot.value = 5;
  // The sender is the one field set here that points to the foe; without it the blow would not say
  // who stands behind the bot.
  shot.sender = &foe->gameObject();
  shot.kind = DamageKind::Shot;
  bot->TakeDamage(shot);
  Run(2);
  EXPECT_TRUE(ai->seesTarget());
  // Straight behind may read as 180 or -180, so the sign is dropped: 175 and -175 both pass.
  EXPECT_NEAR(std::abs(Facing()), 180.f, 8.f);
  EXPECT_LT(foe->currentHealth, 1000);
}

TEST_F(KitAIShooterTest, ItTurnsToTheNextTargetWhenOneDiesAndStopsWhenItDies) {
  Health* first = Foe("First", {0.f, 0.f, 5.f}, "CompanionAI");
  Health* second = Foe("Second", {3.f, 0.f, 8.f});
  // Player is listed first, yet the CompanionAI foe at 5 m is taken before the Player at about 8.5
  // m: distance decides, not the order of the tags.
  ai->targetTags = {"Player", "CompanionAI"};
  Run(0.2);
  EXPECT_EQ(ai->target(), &first->gameObject());
  first->SetCurrentHealth(0);
  Run(2);
  EXPECT_EQ(ai->target(), &second->gameObject());
  EXPECT_LT(second->currentHealth, 1000);
  bot->SetCurrentHealth(0);
  // Counted after the death, so shots from the fight before it do not matter and a single later
  // one fails the test.
  int fired = gun->shotsFired();
  Run(1);
  EXPECT_EQ(ai->state(), AIShooterState::Dead);
  EXPECT_EQ(gun->shotsFired(), fired);
}

// Harder bots answer sooner and aim closer: time to the first shot and the mean angle of the shots from
// the line to the target, per level.
TEST_F(KitAIShooterTest, DifficultySetsReactionAndAim) {
  struct Result {
    // -1 means no shot yet; the listener fills it once, at the first shot.
    double firstShot = -1;
    double meanError = 0;
  };
  std::vector<Result> results;
  for (int level = 0; level < AIDifficulty::kLevels; ++level) {
    World fresh;
    SetUp();
    ai->difficulty = level;
    // A fast automatic gun keeps its own pace from hiding the bot's reaction time and gives enough
    // shots for a steady mean.
    gun->fireRate = 20;
    gun->autoFire = true;
    Result r;
    double errors = 0;
    int shots = 0;
    // The listener holds references to this pass's locals, so the gun may fire only while they
    // live; the next pass builds a new gun and adds its own listener.
    gun->AddFiredListener([&](ShooterWeapon&, const std::vector<Shot>& fired) {
      if (r.firstShot < 0) r.firstShot = Time::time();
      for (const Shot& s : fired) {
        // The wanted line starts at the shot's own origin, not at the bot's feet, so the offset of
        // the muzzle does not count as an aiming error.
        glm::vec3 want = glm::normalize(glm::vec3(0.f, 1.2f, 10.f) - s.origin);
        // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN
        // and would spoil the whole sum.
        errors += glm::degrees(std::acos(std::clamp(glm::dot(want, s.direction), -1.f, 1.f)));
        ++shots;
      }
    });
    Run(0.5);
    // The clock is read after half a second without a foe, so the delay is measured from the foe's
    // appearance and not from the start of the world.
    double appeared = Time::time();
    Foe("Foe", {0.f, 0.f, 10.f});
    Run(6);
    // This also guards the division below, since a failed ASSERT leaves the test before the mean
    // is taken.
    ASSERT_GT(shots, 20) << AIDifficulty::Of(level).name;
    r.firstShot -= appeared;
    r.meanError = errors / shots;
    // The first shot may come from 0.1 s before to 0.3 s after the reaction time: a level with 0.5
    // s would pass between 0.4 and 0.8 s.
    EXPECT_NEAR(r.firstShot, AIDifficulty::Of(level).reactionTime + 0.1, 0.2) << AIDifficulty::Of(level).name;
    results.push_back(r);
  }
  // Each level is compared with the one before it, so both figures must fall strictly; two equal
  // levels fail.
  for (size_t i = 1; i < results.size(); ++i) {
    EXPECT_LT(results[i].firstShot, results[i - 1].firstShot) << AIDifficulty::Of(static_cast<int>(i)).name;
    EXPECT_LT(results[i].meanError, results[i - 1].meanError) << AIDifficulty::Of(static_cast<int>(i)).name;
  }
}

TEST_F(KitAIShooterTest, ItReloadsWhenEmptyAndWhenQuietWithALowMagazine) {
  gun->magazineSize = 10;
  gun->ammoInMagazine = 3;
  gun->reloadTime = 0.5f;
  // Off, so that the refill below has to come from the bot.
  gun->autoReload = false;
  Run(1.5);
  EXPECT_EQ(gun->ammoInMagazine, 10) << "nothing in sight and 3 of 10 left";

  gun->fireRate = 20;
  gun->autoFire = true;
  // Two rounds are left, so more than two shots from here on prove that the gun was filled again
  // during the fight.
  gun->ammoInMagazine = 2;
  Foe("Foe", {0.f, 0.f, 8.f});
  int before = gun->shotsFired();
  bool reloaded = false;
  gun->AddReloadListener([&](ShooterWeapon&) { reloaded = true; });
  Run(2);
  EXPECT_TRUE(reloaded) << "emptied in the fight";
  EXPECT_GT(gun->shotsFired() - before, 2) << "and fought on with the new magazine";
}

TEST_F(KitAIShooterTest, HandAdjustmentIsASwitchTheGameSets) {
  EXPECT_TRUE(ai->handAdjustment);
  // The switch is thrown by operation name with a Value argument, so renaming the operation breaks
  // this even if the field still works.
  ASSERT_TRUE(world.CallOperation(*ai, "SetHandAdjustment", {Value(false)}, "test"));
  EXPECT_FALSE(ai->handAdjustment);
  ASSERT_TRUE(world.CallOperation(*ai, "SetHandAdjustment", {Value(true)}, "test"));
  EXPECT_TRUE(ai->handAdjustment);
}

// A dancing bot leaves the dance when a fight starts, and again when it is hit.
TEST_F(KitAIShooterTest, DanceCancelFiresWhenItStartsToFightOrIsHit) {
  AnimationSystem::Start();
  for (const char* name : {"ai_dance", "ai_idle"}) {
    AnimationClip clip;
    clip.name = name;
    clip.length = 1;
    clip.loop = true;
    clip.pose = "none";
    ASSERT_TRUE(AnimationLibrary::AddClip(clip));
  }
  AnimatorController controller;
  controller.name = "ai_dancer";
  AnimatorParameter trigger;
  trigger.name = AIShooter::kDanceCancel;
  trigger.type = ParameterType::Trigger;
  controller.parameters.push_back(trigger);
  for (const char* name : {"Dance", "Idle"}) {
    AnimatorState state;
    state.name = name;
    // Making one side a std::string compares the text; two const char pointers would compare
    // addresses.
    state.clip = name == std::string("Dance") ? "ai_dance" : "ai_idle";
    controller.states.push_back(state);
  }
  AnimatorTransition cancel;
  cancel.to = "Idle";
  AnimatorCondition when;
  when.parameter = AIShooter::kDanceCancel;
  when.mode = ConditionMode::Trigger;
  cancel.conditions.push_back(when);
  // Index 0 is Dance, pushed first above. Idle gets no transition, so the bot cannot dance again
  // until the test plays Dance itself.
  controller.states[0].transitions.push_back(cancel);
  ASSERT_TRUE(AnimationLibrary::AddController(controller));
  auto* animator = bot->gameObject().AddComponent<Animator>();
  animator->SetController("ai_dancer");
  ai->animator = animator;

  Run(0.5);
  EXPECT_EQ(animator->currentState(), "Dance");
  Foe("Foe", {0.f, 0.f, 10.f});
  Run(0.5);
  EXPECT_EQ(animator->currentState(), "Idle");
  EXPECT_EQ(ai->danceCancels(), 1);
  // The foe is still there and the fight already under way, so the second cancel has to come from
  // the hit, not from a new fight.
  animator->Play("Dance");
  Damage hit;
  hit.value = 5;
  bot->TakeDamage(hit);
  Run(0.2);
  EXPECT_EQ(animator->currentState(), "Idle");
  EXPECT_EQ(ai->danceCancels(), 2);
  // The clips and controllers sit in a library reached through static calls, so they are cleared
  // here and do not leak into later tests.
  AnimationSystem::Stop();
  AnimationLibrary::Clear();
}

TEST_F(KitAIShooterTest, ItTellsItsAnimatorWhenItAimsAndFires) {
  AnimationSystem::Start();
  AnimationClip clip;
  clip.name = "ai_stand";
  clip.length = 1;
  clip.loop = true;
  clip.pose = "none";
  ASSERT_TRUE(AnimationLibrary::AddClip(clip));
  AnimatorController controller;
  controller.name = "ai_fighter";
  for (const char* name : {AIShooter::kRun, AIShooter::kAim, AIShooter::kFire}) {
    AnimatorParameter parameter;
    parameter.name = name;
    // Fire is a trigger, the other two are bools. With no transition in this controller to use the
    // trigger up, it still reads true when the text is checked.
    parameter.type = name == std::string(AIShooter::kFire) ? ParameterType::Trigger : ParameterType::Bool;
    controller.parameters.push_back(parameter);
  }
  AnimatorState stand;
  stand.name = "Stand";
  stand.clip = "ai_stand";
  controller.states.push_back(stand);
  ASSERT_TRUE(AnimationLibrary::AddController(controller));
  auto* animator = bot->gameObject().AddComponent<Animator>();
  animator->SetController("ai_fighter");
  ai->animator = animator;

  Run(0.5);
  EXPECT_EQ(animator->parameterText(), "isRun=false isAim=false isFire=false") << "nothing in sight";
  Health* foe = Foe("Foe", {0.f, 0.f, 10.f});
  Run(2);
  ASSERT_GT(gun->shotsFired(), 0);
  EXPECT_EQ(animator->parameterText(), "isRun=false isAim=true isFire=true") << "standing, it aims and fires";
  // The foe is switched off rather than killed, so this covers a target that vanishes with its
  // health intact.
  foe->gameObject().SetActive(false);
  Run(0.5);
  EXPECT_FALSE(animator->GetBool(AIShooter::kAim)) << "no foe left: it lowers the weapon";
  AnimationSystem::Stop();
  AnimationLibrary::Clear();
}

}  // namespace
}  // namespace tps
