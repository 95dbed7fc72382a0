// Hook order, activation through the hierarchy, destruction and handles.
#include <gtest/gtest.h>

#include <functional>

#include "../testbed/EngineProbes.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"

namespace tps {
namespace {

// Compares the exact sequence of hooks as text, so a missing, extra or misplaced hook fails the
// test. Recorded makes an object with a HookRecorder, whose hooks go to one static journal;
// Journal returns the text and empties it, so each check covers what happened since the last, and
// a bare call discards the hooks of the setup. Activation hooks run at once inside AddComponent
// and SetActive, while Start, updates and ordinary destruction need a world.Frame. Updates are
// counted on the recorder and not written to the journal.
class WorldLifecycle : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    HookRecorder::Journal().clear();
  }
  GameObject* Recorded(const std::string& name, GameObject* parent = nullptr) {
    GameObject* g = world.CreateGameObject(name, parent);
    g->AddComponent<HookRecorder>();
    return g;
  }
  std::string Journal() {
    std::string text = HookRecorder::JournalText();
    HookRecorder::Journal().clear();
    return text;
  }
  World world;
};

TEST_F(WorldLifecycle, HooksRunInOrderAcrossTheFirstFrames) {
  GameObject* a = Recorded("a");
  EXPECT_EQ(Journal(), "a:Awake a:OnEnable");
  world.Frame(1.0 / 60);
  EXPECT_EQ(Journal(), "a:Start");
  world.Frame(1.0 / 60);
  EXPECT_EQ(a->GetComponent<HookRecorder>()->updates, 2) << "Update runs on the frame of Start too";
  EXPECT_EQ(Journal(), "");
}

TEST_F(WorldLifecycle, ActivationFollowsTheHierarchy) {
  GameObject* parent = world.CreateGameObject("parent");
  parent->SetActive(false);
  GameObject* on = Recorded("on", parent);
  GameObject* off = Recorded("off", parent);
  off->SetActive(false);
  EXPECT_EQ(Journal(), "") << "nothing is created under an inactive parent";

  parent->SetActive(true);
  EXPECT_EQ(Journal(), "on:Awake on:OnEnable");
  EXPECT_TRUE(on->activeInHierarchy());
  EXPECT_FALSE(off->activeInHierarchy());

  off->SetActive(true);
  parent->SetActive(false);
  // off gets its Awake only now, when it and its parent are both active for the first time. The
  // siblings are then disabled in the order they were created.
  EXPECT_EQ(Journal(), "off:Awake off:OnEnable on:OnDisable off:OnDisable");
  parent->SetActive(true);
  EXPECT_EQ(Journal(), "on:OnEnable off:OnEnable") << "created runs once";
}

TEST_F(WorldLifecycle, DeactivationRunsChildrenFirst) {
  GameObject* root = Recorded("root");
  // The inner call runs first, making mid under root, and child then goes under mid: a chain of
  // three.
  Recorded("child", Recorded("mid", root));
  Journal();
  root->SetActive(false);
  EXPECT_EQ(Journal(), "child:OnDisable mid:OnDisable root:OnDisable");
}

TEST_F(WorldLifecycle, DisabledBehaviourGetsNoFrameHooksButIsCreated) {
  GameObject* g = world.CreateGameObject("g");
  // Off while the component is added, so that it can be disabled before any hook has run. Awake
  // then needs only an active object, while OnEnable and Start wait for the behaviour to be
  // enabled.
  g->SetActive(false);
  auto* r = g->AddComponent<HookRecorder>();
  r->SetEnabled(false);
  g->SetActive(true);
  EXPECT_EQ(Journal(), "g:Awake");
  world.Frame(1.0 / 60);
  EXPECT_EQ(r->updates, 0);
  r->SetEnabled(true);
  world.Frame(1.0 / 60);
  EXPECT_EQ(Journal(), "g:OnEnable g:Start");
  EXPECT_EQ(r->updates, 1);
}

// Start runs once, on the frame after the behaviour went live, also for one that comes in while frames
// run and nothing else changes.
// Switching behaviours off and on between frames: the frame's lists follow the ones with frame hooks,
// and the app's pause reaches every live behaviour, those without frame hooks too.
TEST_F(WorldLifecycle, BehavioursSwitchedOffAndOnKeepTheirHooks) {
  GameObject* recorded = Recorded("recorded");
  GameObject* quiet = world.CreateGameObject("quiet");
  auto* listener = quiet->AddComponent<PauseListener>();
  world.Frame(1.0 / 60);
  for (GameObject* g : {recorded, quiet}) g->SetActive(false);
  world.Frame(1.0 / 60);
  quiet->SetActive(true);
  // Off and on again with no frame between: a listener entered twice in the kept lists would count
  // two pauses below.
  listener->SetEnabled(false);
  listener->SetEnabled(true);
  world.Frame(1.0 / 60);
  world.NotifyAppPaused(true);
  EXPECT_EQ(listener->pauses, 1);
  recorded->SetActive(true);
  world.Frame(1.0 / 60);
  // Four frames have run, and recorded was active in the first and the last. It was also off
  // during the pause, so its journal has a Resume without a Pause, and no second Start.
  EXPECT_EQ(recorded->GetComponent<HookRecorder>()->updates, 2) << "not while it was off";
  quiet->SetActive(false);
  world.NotifyAppPaused(false);
  EXPECT_EQ(listener->pauses, 1) << "off, it hears nothing";
  EXPECT_EQ(
      Journal(),
      "recorded:Awake recorded:OnEnable recorded:Start recorded:OnDisable recorded:OnEnable recorded:Resume");
}

TEST_F(WorldLifecycle, StartRunsOnceForBehavioursThatComeInLate) {
  GameObject* first = Recorded("first");
  world.Frame(1.0 / 60);
  world.Frame(1.0 / 60);
  EXPECT_EQ(Journal(), "first:Awake first:OnEnable first:Start");
  GameObject* late = Recorded("late");
  world.Frame(1.0 / 60);
  world.Frame(1.0 / 60);
  EXPECT_EQ(Journal(), "late:Awake late:OnEnable late:Start");
  EXPECT_EQ(late->GetComponent<HookRecorder>()->updates, 2);
  EXPECT_EQ(first->GetComponent<HookRecorder>()->updates, 4);
}

TEST_F(WorldLifecycle, DestroyTakesEffectAtTheEndOfTheFrameAndHandlesReadNone) {
  GameObject* g = Recorded("g");
  Recorded("kid", g);
  GameObjectRef ref(g);
  Ref<HookRecorder> rec(g->GetComponent<HookRecorder>());
  Journal();
  world.Destroy(g);
  EXPECT_TRUE(ref) << "still there until the frame ends";
  world.Frame(1.0 / 60);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(rec);
  // g was destroyed before its first frame, yet Start still runs in that frame. At its end the
  // whole tree is disabled and then destroyed, children before parents in both passes.
  EXPECT_EQ(Journal(), "g:Start kid:Start kid:OnDisable g:OnDisable kid:OnDestroy g:OnDestroy");
  // Going through a handle to a destroyed component throws instead of touching freed memory.
  EXPECT_THROW(rec->updates++, NoneReferenceError);
}

TEST_F(WorldLifecycle, DelayedDestroyWaitsScaledTime) {
  GameObjectRef ref(world.CreateGameObject("g"));
  world.Destroy(ref.Get(), 0.5);
  // 29 frames are about 0.483 s, just short of the delay; the next one reaches 0.5 s.
  for (int i = 0; i < 29; ++i) world.Frame(1.0 / 60);
  EXPECT_TRUE(ref);
  world.Frame(1.0 / 60);
  EXPECT_FALSE(ref);
}

TEST_F(WorldLifecycle, NoneReferenceInAHookIsLoggedAndTheFrameGoesOn) {
  GameObject* a = world.CreateGameObject("a");
  auto* holder = a->AddComponent<RefHolder>();
  GameObject* b = Recorded("b");
  world.Frame(1.0 / 60);
  // The log is shared by the whole process, so the check is on the increase and not on the total.
  int errors = Log::ErrorCount();
  // A routine that dereferences none: the error names the place, the next behaviour still updates.
  holder->StartRoutine([](RefHolder* h) -> Routine {
    co_await NextFrame();
    h->recorder->updates++;
  }(holder));
  world.Frame(1.0 / 60);
  world.Frame(1.0 / 60);
  EXPECT_EQ(Log::ErrorCount(), errors + 1);
  EXPECT_TRUE(Log::Contains("/a (RefHolder): used a reference to a"));
  // One update for each of the three frames, the one with the error included.
  EXPECT_EQ(b->GetComponent<HookRecorder>()->updates, 3);
}

TEST_F(WorldLifecycle, LookUpsByTypeTagAndPath) {
  GameObject* first = world.CreateGameObject("first");
  // Earlier in the scene but inactive: the plain look-up passes over it, and the one with `true`
  // takes it first.
  first->SetActive(false);
  first->AddComponent<HookRecorder>();
  GameObject* second = Recorded("second");
  GameObject* kid = world.CreateGameObject("kid", second);
  kid->tag = "Player";
  EXPECT_EQ(FindObjectOfType<HookRecorder>(), second->GetComponent<HookRecorder>());
  EXPECT_EQ(FindObjectOfType<HookRecorder>(true), first->GetComponent<HookRecorder>());
  EXPECT_EQ(world.FindWithTag("Player"), kid);
  EXPECT_EQ(world.FindByPath("/second/kid"), kid);
  second->SetActive(false);
  EXPECT_EQ(world.FindWithTag("Player"), nullptr) << "tag look-up sees active objects only";
}

// The kept lists of tagged objects follow every change that can alter them, and only those are
// expected to: untagged objects switching on and off leave them as they are.
TEST_F(WorldLifecycle, TagLookUpsFollowTaggedObjectsThroughChanges) {
  GameObject* squad = world.CreateGameObject("squad");
  GameObject* a = world.CreateGameObject("a", squad);
  a->tag = "Enemy";
  GameObject* flash = world.CreateGameObject("flash", a);
  GameObject* b = nullptr;
  auto names = [&] {
    std::string text;
    for (GameObject* g : world.FindGameObjectsWithTag("Enemy")) text += (text.empty() ? "" : " ") + g->name;
    return text;
  };
  // The steps build on each other and must run in this order: b is null until the copy is made,
  // and a later step destroys it.
  struct Step {
    const char* what;
    std::function<void()> change;
    const char* enemies;
  };
  // Names come in hierarchy order, not in order of creation: moved to the root, a stands after
  // squad and so after b, which gives "b a".
  const Step steps[] = {
      {"at first", [] {}, "a"},
      {"an untagged child off", [&] { flash->SetActive(false); }, "a"},
      {"a copy made", [&] { (b = world.Instantiate(*a, squad))->name = "b"; }, "a b"},
      {"the squad off", [&] { squad->SetActive(false); }, ""},
      {"a tagged one off inside it", [&] { a->SetActive(false); }, ""},
      {"the squad on", [&] { squad->SetActive(true); }, "b"},
      {"the first on again", [&] { a->SetActive(true); }, "a b"},
      {"the first moved to the root", [&] { a->SetParent(nullptr); }, "b a"},
      {"the copy destroyed",
       [&] {
         // Destroy waits for the end of the frame, so the step runs one before the names are asked
         // for.
         world.Destroy(b);
         world.Frame(1.0 / 60);
       },
       "a"},
      {"a new object tagged", [&] { world.CreateGameObject("c")->tag = "Enemy"; }, "a c"},
  };
  for (const Step& step : steps) {
    step.change();
    EXPECT_EQ(names(), step.enemies) << step.what;
  }
}

TEST_F(WorldLifecycle, PersistentObjectsComeFirstAndSurviveUnload) {
  Scene& level = world.AddScene("level", 1);
  // New objects go into the active scene, so keep and lose both start in level, and without
  // DontDestroyOnLoad the unload would take both.
  world.SetActiveScene(level);
  world.StartScene(level);
  GameObject* keep = Recorded("keep");
  Recorded("lose");
  world.DontDestroyOnLoad(keep);
  Journal();
  world.UnloadScene(level);
  EXPECT_EQ(Journal(), "lose:OnDisable lose:OnDestroy");
  EXPECT_EQ(world.FindByPath("/keep"), keep);
}

}  // namespace
}  // namespace tps
