// When clips call their events, on which component, and how time scale and long frames change that.
#include "AnimationTestFixture.h"
#include "platform/reflect/Reflect.h"
#include "platform/time/Time.h"

namespace tps {

/// Has a Hit() and a Step() without arguments, to stand before the receiver on an object.
class AnimationStepCounter : public Behaviour {
  TPS_TYPE(AnimationStepCounter)
 public:
  int hits = 0;
  int steps = 0;
  void Hit() { ++hits; }
  void Step() { ++steps; }
};

TPS_REFLECT(AnimationStepCounter, Behaviour) {
  type.Operation("Hit", &AnimationStepCounter::Hit);
  type.Operation("Step", &AnimationStepCounter::Step);
}

namespace {

AnimationEvent Event(float time, const char* operation, Value argument = {}) {
  return AnimationEvent{time, operation, std::move(argument)};
}

class AnimationEventTest : public AnimationTest {
 protected:
  /// A one-state controller playing `clip`.
  Animator* Playing(AnimationClip clip) {
    std::string name = clip.name;
    AddClip(std::move(clip));
    AddController(Controller(name, {name}));
    return MakeAnimator(name);
  }
};

TEST_F(AnimationEventTest, EventsFireOnTheFrameTheirTimeIsReachedWithTheirArguments) {
  Playing(Clip(
      "Timed", 1, false, "none",
      {Event(0.75f, "Wait", 0.5f), Event(0.25f, "Step", 1), Event(0, "Hit"), Event(0.5f, "Shout", "go")}));
  Step(120);
  // Frame 1 is the first 1/60 s: an event at 0 fires at the start, one at 0.25 s on frame 15.
  EXPECT_EQ(Journal(), "Hit@1 Step(1)@15 Shout(go)@30 Wait(0.5)@45");
}

TEST_F(AnimationEventTest, ALoopFiresItsEventsEveryLoopInOrder) {
  Playing(
      Clip("Loop", 0.5f, true, "none", {Event(0, "Hit"), Event(0.25f, "Step", 0), Event(0.5f, "Step", 9)}));
  Step(90);
  // The event at the end of one loop comes just before the one at the start of the next.
  EXPECT_EQ(Journal(),
            "Hit@1 Step(0)@15 Step(9)@30 Hit@30 Step(0)@45 Step(9)@60 Hit@60 Step(0)@75 Step(9)@90 Hit@90");
}

TEST_F(AnimationEventTest, ALongFrameFiresEverythingItPassesInOrder) {
  Playing(Clip("Short", 0.2f, true, "none", {Event(0.05f, "Step", 0), Event(0.15f, "Step", 1)}));
  Time::SetTimeScale(3);
  world.Frame(1.0 / 3);  // one second of game time
  EXPECT_EQ(
      Journal(),
      "Step(0)@1 Step(1)@1 Step(0)@1 Step(1)@1 Step(0)@1 Step(1)@1 Step(0)@1 Step(1)@1 Step(0)@1 Step(1)@1");
}

TEST_F(AnimationEventTest, APausedGameFreezesAnimatorsThatRunOnScaledTime) {
  AddClip(Clip("Beat", 0.5f, true, "none", {Event(0.25f, "Hit")}));
  AddController(Controller("Beat", {"Beat"}));
  Animator* scaled = MakeAnimator("TestSoldier");
  Animator* unscaled = MakeAnimator("Beat", world.CreateGameObject("Menu"));
  unscaled->updateMode = AnimatorUpdateMode::UnscaledTime;
  Step(10);
  Time::SetTimeScale(0);
  AnimationTestReceiver::Journal().clear();
  float before = scaled->normalizedTime();
  scaled->SetBool("isRun", true);
  Step(60);
  EXPECT_EQ(scaled->currentState(), "Idle") << "no transition while paused";
  EXPECT_FLOAT_EQ(scaled->normalizedTime(), before);
  EXPECT_EQ(Journal(), "Hit@15 Hit@45") << "only the unscaled animator went on";
  Time::SetTimeScale(1);
  Step();
  EXPECT_EQ(scaled->currentState(), "Run");
}

TEST_F(AnimationEventTest, TheFirstComponentWithTheOperationAndArgumentCountReceivesIt) {
  AddClip(Clip("Mixed", 1, false, "none", {Event(0.1f, "Hit"), Event(0.2f, "Step", 4), Event(0.3f, "Step")}));
  AddController(Controller("Mixed", {"Mixed"}));
  GameObject* g = world.CreateGameObject("Actor");
  auto* counter = g->AddComponent<AnimationStepCounter>();
  MakeAnimator("Mixed", g);  // the receiver comes after the counter
  Step(60);
  EXPECT_EQ(counter->hits, 1);
  EXPECT_EQ(counter->steps, 1) << "Step() with no argument";
  EXPECT_EQ(Journal(), "Step(4)@12") << "Step(int) only the receiver has";
}

TEST_F(AnimationEventTest, AnEventNobodyReceivesIsReportedOnce) {
  Playing(Clip("Lost", 0.25f, true, "none", {Event(0.1f, "Vanish", 2)}));
  Step(60);
  EXPECT_EQ(LogLinesWith("event \"Vanish\" of clip \"Lost\" on /Actor has no receiver"), 1);
  EXPECT_EQ(LogLinesWith("Vanish taking 1 argument"), 1);
}

TEST_F(AnimationEventTest, EventsAfterOneThatSwitchesTheAnimatorOffAreNotSent) {
  Playing(Clip("Death", 1, false, "none", {Event(0.1f, "StopAnimator"), Event(0.2f, "Hit")}));
  Time::SetTimeScale(3);
  world.Frame(0.1);  // passes both
  Step(30);
  EXPECT_EQ(Journal(), "StopAnimator@1");
}

}  // namespace
}  // namespace tps
