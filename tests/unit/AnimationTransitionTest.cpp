// How an animator's parameters and transitions choose its state.
#include <functional>

#include "AnimationTestFixture.h"
#include "platform/reflect/TypeInfo.h"

namespace tps {
namespace {

// Builds small controllers, plays them frame by frame and checks which state the animator ends up
// in. A typical test adds transitions to named states, registers the controller with
// AddController, makes an animator by the controller's name, sets parameters, and only then calls
// Step, because transitions are evaluated during a frame. Tests that need a fuller controller use
// "TestSoldier" instead. The last test drives the same behaviour through reflected fields and
// operations rather than the C++ interface.
class AnimationTransitionTest : public AnimationTest {
 protected:
  // One parameter of each kind, shared by the controllers built here. The order matters:
  // parameterText() lists them as flag, count, amount, go, and the expected strings below rely on
  // it.
  const std::vector<AnimatorParameter> kParameters = {
      Param("flag", ParameterType::Bool), Param("count", ParameterType::Int),
      Param("amount", ParameterType::Float), Param("go", ParameterType::Trigger)};
  void SetUp() override {
    // This override replaces the base version, and the test framework calls only the override, so
    // the base set-up has to be called by hand.
    AnimationTest::SetUp();
    // Looping clips of 1 s make the arithmetic easy: 60 steps are one unit of normalized time.
    for (const char* name : {"A", "B", "C"}) AddClip(Clip(name, 1, true));
    AddClip(Clip("Shot", 0.3f, false));
  }
};

TEST_F(AnimationTransitionTest, EachKindOfConditionDecidesWhetherTheTransitionIsTaken) {
  struct Case {
    const char* what;
    AnimatorCondition condition;
    // Runs after the animator exists and before the row's single Step, so that frame sees the
    // finished parameter values.
    std::function<void(Animator&)> set;
    bool taken;
  };
  auto none = [](Animator&) {};
  const Case cases[] = {
      {"bool true, set", Cond("flag", ConditionMode::If), [](Animator& a) { a.SetBool("flag", true); }, true},
      {"bool true, unset", Cond("flag", ConditionMode::If), none, false},
      {"bool false, unset", Cond("flag", ConditionMode::IfNot), none, true},
      {"bool false, set", Cond("flag", ConditionMode::IfNot), [](Animator& a) { a.SetBool("flag", true); },
       false},
      {"int equals", Cond("count", ConditionMode::Equals, 3), [](Animator& a) { a.SetInteger("count", 3); },
       true},
      {"int equals, other", Cond("count", ConditionMode::Equals, 3),
       [](Animator& a) { a.SetInteger("count", 2); }, false},
      {"int not equals", Cond("count", ConditionMode::NotEquals, 0),
       [](Animator& a) { a.SetInteger("count", 6); }, true},
      {"int greater", Cond("count", ConditionMode::Greater, 3), [](Animator& a) { a.SetInteger("count", 4); },
       true},
      {"int greater, equal", Cond("count", ConditionMode::Greater, 3),
       [](Animator& a) { a.SetInteger("count", 3); }, false},
      {"int less", Cond("count", ConditionMode::Less, 3), [](Animator& a) { a.SetInteger("count", -1); },
       true},
      {"int less, equal", Cond("count", ConditionMode::Less, 3),
       [](Animator& a) { a.SetInteger("count", 3); }, false},
      {"float greater", Cond("amount", ConditionMode::Greater, 0.5f),
       [](Animator& a) { a.SetFloat("amount", 0.6f); }, true},
      {"float less, above", Cond("amount", ConditionMode::Less, 0.5f),
       [](Animator& a) { a.SetFloat("amount", 0.6f); }, false},
      {"trigger set", Cond("go", ConditionMode::Trigger), [](Animator& a) { a.SetTrigger("go"); }, true},
      {"trigger set and reset", Cond("go", ConditionMode::Trigger),
       [](Animator& a) {
         // Both calls come before the frame, so the transition must see the trigger as unset, as
         // if it had never been set.
         a.SetTrigger("go");
         a.ResetTrigger("go");
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row registers its own controller under the same name, so the animator made below has to
    // pick up the latest one for the row's condition to be what is tested.
    AnimatorController controller = Controller("Cond", {"A", "B"}, kParameters);
    State(controller, "A").transitions.push_back(To("B", {c.condition}));
    AddController(controller);
    Animator* animator = MakeAnimator("Cond");
    c.set(*animator);
    // One frame is enough, since the transition has no exit time set and its condition already
    // holds or fails.
    Step();
    EXPECT_EQ(animator->currentState(), c.taken ? "B" : "A");
    world.DestroyImmediate(&animator->gameObject());
  }
}

TEST_F(AnimationTransitionTest, ATriggerWaitsForATransitionThatTestsItAndIsUsedUpByIt) {
  AnimatorController c = Controller("Chain", {"A", "B", "C"}, kParameters);
  // A can be left only through "flag", while B and C are joined both ways by "go". That separates
  // a trigger that is merely waiting from one that has been used.
  State(c, "A").transitions.push_back(To("B", {Cond("flag", ConditionMode::If)}));
  State(c, "B").transitions.push_back(To("C", {Cond("go", ConditionMode::Trigger)}));
  State(c, "C").transitions.push_back(To("B", {Cond("go", ConditionMode::Trigger)}));
  AddController(c);
  Animator* animator = MakeAnimator("Chain");
  animator->SetTrigger("go");
  // The trigger is set once and must survive these frames, because B tests it later.
  Step(3);
  EXPECT_EQ(animator->currentState(), "A") << "no transition out of A tests the trigger";
  animator->SetBool("flag", true);
  Step();
  EXPECT_EQ(animator->currentState(), "B") << "one transition a frame";
  Step();
  EXPECT_EQ(animator->currentState(), "C");
  // If the trigger were still set, B and C would swap every frame, and an odd count of five steps
  // would end in B. An even count could end in C and hide the mistake.
  Step(5);
  EXPECT_EQ(animator->currentState(), "C") << "the trigger was used up going to C, so it does not go back";
  EXPECT_EQ(animator->parameterText(), "flag=true count=0 amount=0 go=false");
}

TEST_F(AnimationTransitionTest, ExitTimeWaitsForTheClipAndForTheConditions) {
  AnimatorController c = Controller("Exit", {"A", "Shot", "B"}, kParameters);
  // A clip of 0.3 s is 18 frames of 1/60 s.
  State(c, "Shot").transitions.push_back(To("A", {}));
  // Exit time is counted in clip lengths, so 1 is the end of the clip. With no conditions, time
  // alone decides.
  State(c, "Shot").transitions.back().exitTime = 1.f;
  // A loop of 1 s: conditions that hold early still wait for the second loop's middle.
  State(c, "A").transitions.push_back(To("B", {Cond("flag", ConditionMode::If)}));
  // For a 1 s loop, 1.5 lengths are 90 frames. A value above 1 works because normalized time keeps
  // counting across loops.
  State(c, "A").transitions.back().exitTime = 1.5f;
  AddController(c);
  Animator* animator = MakeAnimator("Exit");
  animator->Play("Shot");
  // 17 frames are about 0.283 s of 0.3 s, one frame short of the end.
  Step(17);
  EXPECT_EQ(animator->currentState(), "Shot");
  Step();
  EXPECT_EQ(animator->currentState(), "A");
  animator->SetBool("flag", true);
  // The flag holds all this time, so only the exit time keeps the animator in A. 89 frames give
  // about 1.483 lengths, and the next step reaches 1.5.
  Step(89);
  EXPECT_EQ(animator->currentState(), "A");
  EXPECT_LT(animator->normalizedTime(), 1.5f);
  Step();
  EXPECT_EQ(animator->currentState(), "B");
}

TEST_F(AnimationTransitionTest, AnyStateTransitionsComeFirstAndRestartTheirStateOnlyWhenAllowed) {
  for (bool toSelf : {false, true}) {
    SCOPED_TRACE(toSelf ? "may restart" : "may not restart");
    AnimatorController c = Controller("Any", {"A", "B", "C"}, kParameters);
    // A's own transition tests the same trigger as the any-state one below, so ending in C rather
    // than B shows which is looked at first.
    State(c, "A").transitions.push_back(To("B", {Cond("go", ConditionMode::Trigger)}));
    c.anyState.push_back(To("C", {Cond("go", ConditionMode::Trigger)}));
    c.anyState.back().canTransitionToSelf = toSelf;
    AddController(c);
    Animator* animator = MakeAnimator("Any");
    animator->SetTrigger("go");
    Step();
    EXPECT_EQ(animator->currentState(), "C");
    // Half of C's 1 s loop. With the step after it, a state that was not restarted stands near
    // 31/60, about 0.52, while a restarted one is back near 0. The limits 0.5 and 0.1 tell the two
    // apart.
    Step(30);
    animator->SetTrigger("go");
    Step();
    if (toSelf) {
      EXPECT_LT(animator->normalizedTime(), 0.1f) << "restarted";
      EXPECT_EQ(animator->parameterText(), "flag=false count=0 amount=0 go=false");
    } else {
      // C has no transitions of its own here, so when the any-state one may not re-enter C,
      // nothing uses up the trigger and it stays set.
      EXPECT_GT(animator->normalizedTime(), 0.5f) << "went on";
      EXPECT_EQ(animator->parameterText(), "flag=false count=0 amount=0 go=true")
          << "nothing used the trigger";
    }
    world.DestroyImmediate(&animator->gameObject());
  }
}

TEST_F(AnimationTransitionTest, PlayCrossFadeAndTheCurrentClipWithItsLength) {
  Animator* animator = MakeAnimator("TestSoldier");
  EXPECT_EQ(animator->currentState(), "Idle");
  EXPECT_EQ(animator->currentClip(), "TestIdle");
  EXPECT_FLOAT_EQ(animator->currentClipLength(), 2.f);
  animator->SetBool("isRun", true);
  Step();
  EXPECT_EQ(animator->currentClip(), "TestRun");
  EXPECT_FLOAT_EQ(animator->currentClipLength(), 0.8f);
  EXPECT_TRUE(animator->isInTransition());
  // Nine frames are 0.15 s. At speed 1.25 that is 0.1875 s of the clip, or about 0.234 of its 0.8
  // s. The frame that took the transition does not count towards the new state's time.
  Step(9);
  EXPECT_FALSE(animator->isInTransition()) << "0.15 s of blending";
  // The state's speed of 1.25 runs its clip faster.
  EXPECT_NEAR(animator->normalizedTime(), (1.25f * 9 / 60) / 0.8f, 1e-4f);
  // Play and CrossFade change the state at once, without a Step. Play cuts straight over, while
  // CrossFade already reports the new state as current during the blend.
  animator->Play("Fire");
  EXPECT_EQ(animator->currentClip(), "TestFire");
  EXPECT_FALSE(animator->isInTransition());
  animator->CrossFade("Die", 0.2f);
  EXPECT_EQ(animator->currentState(), "Die");
  EXPECT_TRUE(animator->isInTransition());
}

TEST_F(AnimationTransitionTest, NamesTheControllerLacksAreReportedOnceAndChangeNothing) {
  Animator* animator = MakeAnimator("TestSoldier");
  // Repeating each call three times shows that a wrong name is logged once and not on every call,
  // which matters for scripts that set parameters each frame.
  for (int i = 0; i < 3; ++i) {
    animator->SetBool("isRn", true);
    animator->SetInteger("isRun", 1);  // a bool, not an int
    animator->Play("Jump");
  }
  // Had the integer call been converted to the bool "isRun", this frame would have moved the
  // animator from Idle to Run.
  Step();
  EXPECT_EQ(animator->currentState(), "Idle");
  EXPECT_EQ(
      LogLinesWith("SetBool(\"isRn\") on /Actor does nothing: controller \"TestSoldier\" has no parameter"),
      1);
  EXPECT_EQ(LogLinesWith("SetInteger(\"isRun\") on /Actor does nothing: \"isRun\" is a bool parameter"), 1);
  EXPECT_EQ(LogLinesWith("Play(\"Jump\") on /Actor does nothing"), 1);
}

TEST_F(AnimationTransitionTest, SwitchingOffAndOnStartsOverUnlessTheStateIsKept) {
  for (bool keep : {false, true}) {
    SCOPED_TRACE(keep ? "kept" : "not kept");
    Animator* animator = MakeAnimator("TestSoldier");
    animator->keepStateOnDisable = keep;
    animator->SetBool("isRun", true);
    animator->SetInteger("weaponEquipAnimID", 4);
    Step(20);
    animator->gameObject().SetActive(false);
    Step(20);
    animator->gameObject().SetActive(true);
    // Read straight after switching on, with no Step between, so the state cannot have been
    // reached again through a transition. Without keeping, the parameters start over as well as
    // the state.
    EXPECT_EQ(animator->currentState(), keep ? "Run" : "Idle");
    EXPECT_EQ(animator->GetInteger("weaponEquipAnimID"), keep ? 4 : 0);
    world.DestroyImmediate(&animator->gameObject());
  }
}

TEST_F(AnimationTransitionTest, ScenesAndScriptsReachTheAnimatorByItsReflectedNames) {
  const TypeInfo* type = TypeInfo::Find("Animator");
  ASSERT_NE(type, nullptr);
  GameObject* g = world.CreateGameObject("Bot");
  g->AddComponent<AnimationTestReceiver>();
  // Adding by type information gives back a plain Component, so everything from here on has to go
  // through fields and operations found by name.
  Component* animator = g->AddComponent(*type);
  std::string error;
  // The controller is assigned after the component was added, so setting this field must be enough
  // to make the animator usable.
  ASSERT_TRUE(type->FindField("controller")->set(*animator, Value("TestSoldier"), error)) << error;
  EXPECT_TRUE(world.CallOperation(*animator, "SetInteger", {Value("weaponEquipAnimID"), Value(2)}, "test"));
  EXPECT_TRUE(world.CallOperation(*animator, "SetBool", {Value("isFire"), Value(true)}, "test"));
  Step();
  EXPECT_EQ(type->FindField("currentState")->get(*animator), Value("Fire"));
  EXPECT_EQ(type->FindField("currentClip")->get(*animator), Value("TestFire"));
  EXPECT_EQ(type->FindField("currentClipLength")->get(*animator), Value(0.3f));
  Value result;
  EXPECT_TRUE(world.CallOperation(*animator, "GetInteger", {Value("weaponEquipAnimID")}, "test", &result));
  EXPECT_EQ(result, Value(2));
  EXPECT_TRUE(world.CallOperation(*animator, "SetTrigger", {Value("isDie")}, "test"));
  Step();
  EXPECT_EQ(type->FindField("currentState")->get(*animator), Value("Die"));
}

}  // namespace
}  // namespace tps
