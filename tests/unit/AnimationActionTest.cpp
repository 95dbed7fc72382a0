// The generic-animation action: a state for a set time, with its start and end reported.
#include "AnimationTestFixture.h"
#include "platform/animation/GenericAnimationAction.h"

namespace tps {
namespace {

class AnimationActionTest : public AnimationTest {
 protected:
  void SetUp() override {
    AnimationTest::SetUp();
    AddClip(Clip("Stand", 1, true, "idle"));
    AddClip(Clip("Dance", 0.5f, true, "dance3"));
    AnimatorController c =
        Controller("Dancer", {"Stand", "Dance"}, {Param("DanceCancel", ParameterType::Trigger)});
    // Being an any-state transition, it leaves Dance without a transition declared on that state.
    c.anyState.push_back(To("Stand", {Cond("DanceCancel", ConditionMode::Trigger)}, 0.1f));
    AddController(c);
    animator = MakeAnimator("Dancer");
    action = animator->gameObject().AddComponent<GenericAnimationAction>();
    action->startEvent = "Started";
    action->endEvent = "Ended";
    action->onStart = [this] { ++starts; };
    action->onEnd = [this] { ++ends; };
    action->SetAnimation("Dance", 1.5f);
  }
  Animator* animator = nullptr;
  GenericAnimationAction* action = nullptr;
  int starts = 0, ends = 0;
};

TEST_F(AnimationActionTest, PlaysTheStateForItsDurationThenGoesBackAndReportsBothEnds) {
  Step();
  action->Play();
  EXPECT_EQ(animator->currentState(), "Dance");
  EXPECT_TRUE(action->isPlaying());
  action->Play();  // pressing again while it plays does nothing
  EXPECT_EQ(starts, 1);
  // Play came after frame 1, and 1.5 s is 90 frames. After 89 the action must still run; the next
  // one ends it, hence frame 91 in the journal.
  Step(89);
  EXPECT_EQ(animator->currentState(), "Dance") << "three loops of the dance";
  EXPECT_EQ(ends, 0);
  Step();
  EXPECT_EQ(animator->currentState(), "Stand");
  EXPECT_FALSE(action->isPlaying());
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(Journal(), "Started@1 Ended@91");
}

TEST_F(AnimationActionTest, LeavingTheStateEarlyEndsTheAction) {
  action->Play();
  Step(20);
  animator->SetTrigger("DanceCancel");
  Step(2);
  EXPECT_FALSE(action->isPlaying());
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(animator->currentState(), "Stand");
  // Runs well past the 90 frames the dance would have lasted, so a timer still counting after the
  // early exit would show up as a second end.
  Step(120);
  EXPECT_EQ(ends, 1);
}

// The dance's wiring: pressed again while dancing asks for the cancel; a game rule may refuse a start;
// the next dance chosen during one does not cut the one playing short.
TEST_F(AnimationActionTest, PressedAgainReportsTheCancelAndARefusedStartDoesNothing) {
  action->cancelEvent = "Cancelled";
  bool allowed = false;
  action->canPlay = [&] { return allowed; };
  action->Play();
  EXPECT_FALSE(action->isPlaying());
  EXPECT_EQ(animator->currentState(), "Stand");
  allowed = true;
  action->Play();
  action->SetAnimation("Stand", 0.2f);
  Step(30);
  EXPECT_TRUE(action->isPlaying()) << "the dance started keeps its 1.5 s";
  EXPECT_EQ(action->playingState(), "Dance");
  action->Play();
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(Journal(), "Started@0 Cancelled@30");
}

TEST_F(AnimationActionTest, AStateTheControllerLacksIsReportedAndNotPlayed) {
  action->SetAnimation("Moonwalk", 2);
  action->Play();
  EXPECT_FALSE(action->isPlaying());
  EXPECT_EQ(starts, 0);
  EXPECT_EQ(LogLinesWith("cannot play \"Moonwalk\" (its animator's controller has no such state)"), 1);
}

}  // namespace
}  // namespace tps
