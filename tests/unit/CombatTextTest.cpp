// Floating combat text: the overlay's pooled numbers that follow their target, rise and go in real
// time; the mission controller's damage numbers; the popups that live one play of their clip.
#include <gtest/gtest.h>

#include <set>

#include "AnimationTestFixture.h"
#include "hud/FloatingText.h"
#include "hud/FloatingTextController.h"
#include "mission/GameManagerScript.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CombatTextOverlay.h"
#include "platform/ui/Label.h"
#include "platform/window/Screen.h"

namespace tps {
namespace {

// The camera sits at the origin looking along +z, so the enemy at z = 10 projects to the centre of
// the screen, 640 by 360. Tests move the enemy and read where its number lands.
class CombatText : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    Screen::SetSize({1280, 720}, {1280, 720});
    world.CreateGameObject("Main Camera")->AddComponent<Camera>()->isMain = true;
    GameObject* canvas = world.CreateGameObject("CombatText");
    canvas->AddComponent<Canvas>();
    overlay = canvas->AddComponent<CombatTextOverlay>();
    enemy = world.CreateGameObject("Enemy");
    enemy->transform.localPosition = {0, 0, 10};
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(1.0 / 60);
  }
  // Relies on the overlay keeping the latest shown anchor at the back of its pool, reused ones
  // included. Call it only after showing a number of that type, since an empty pool has no back.
  CombatTextAnchor& Newest(CombatTextType type) { return *overlay->Pool(type).back(); }

  World world;
  CombatTextOverlay* overlay = nullptr;
  GameObject* enemy = nullptr;
};

TEST_F(CombatText, ANumberFollowsItsTargetRisesAndGoesInRealTime) {
  overlay->ShowCombatText(enemy, CombatTextType::Hit, 42);
  // The reference stays good across frames because a finished anchor is switched off and kept for
  // reuse, not destroyed.
  CombatTextAnchor& number = Newest(CombatTextType::Hit);
  EXPECT_EQ(number.text, "42");
  EXPECT_EQ(number.gameObject().parent(), &overlay->gameObject());
  glm::vec2 first, later;
  ASSERT_TRUE(number.ScreenPoint(first));
  EXPECT_NEAR(first.x, 640, 0.5f);
  EXPECT_LT(first.y, 360) << "above the target's feet";

  enemy->transform.localPosition = {3, 0, 10};
  // With a 60 degree view, 3 units aside at depth 10 is about 187 pixels, so the 50 asked for
  // below leaves room.
  Frames(20);
  ASSERT_TRUE(number.ScreenPoint(later));
  EXPECT_GT(later.x, first.x + 50) << "it follows the target";
  EXPECT_LT(later.y, first.y) << "and rises";

  // A stopped game does not hold it on the screen.
  Time::SetTimeScale(0.00001f);
  Frames(60);
  Time::SetTimeScale(1);
  EXPECT_FALSE(number.gameObject().activeSelf());
  EXPECT_EQ(overlay->ShowingCount(), 0);

  // Behind the camera it draws nowhere.
  overlay->ShowCombatText(enemy, CombatTextType::Hit, 7);
  enemy->transform.localPosition = {0, 0, -10};
  Frames(1);
  EXPECT_FALSE(Newest(CombatTextType::Hit).ScreenPoint(later));
  EXPECT_EQ(overlay->Pool(CombatTextType::Hit).size(), 1u) << "the finished anchor was used again";
}

TEST_F(CombatText, AnchorsArePooledPerTypeAndStyledByIt) {
  for (CombatTextType type :
       {CombatTextType::Miss, CombatTextType::Hit, CombatTextType::CriticalHit, CombatTextType::Heal})
    overlay->ShowCombatText(enemy, type, 30);
  EXPECT_EQ(overlay->ShowingCount(), 4);
  for (CombatTextType type :
       {CombatTextType::Miss, CombatTextType::Hit, CombatTextType::CriticalHit, CombatTextType::Heal})
    EXPECT_EQ(overlay->Pool(type).size(), 1u);
  EXPECT_EQ(Newest(CombatTextType::Heal).text, "+30");
  EXPECT_GT(CombatTextOverlay::StyleOf(CombatTextType::CriticalHit).fontSize,
            CombatTextOverlay::StyleOf(CombatTextType::Hit).fontSize);
  EXPECT_GT(CombatTextOverlay::StyleOf(CombatTextType::Hit).fontSize,
            CombatTextOverlay::StyleOf(CombatTextType::Miss).fontSize);

  // A burst past the limit takes over the oldest numbers instead of growing the pool.
  overlay->poolLimit = 3;
  // The pool already holds the 30 shown above. 10 and 11 fill it to three, then 12, 13 and 14 take
  // over 30, 10 and 11 in turn, which leaves 14 as the newest.
  for (int i = 0; i < 5; ++i) overlay->ShowCombatText(enemy, CombatTextType::Hit, 10 + i);
  EXPECT_EQ(overlay->Pool(CombatTextType::Hit).size(), 3u);
  EXPECT_EQ(Newest(CombatTextType::Hit).text, "14");
}

TEST_F(CombatText, PlacedUnderAParentItKeepsItsPlaceAndComesBackAfterwards) {
  GameObject* popups = world.CreateGameObject("Popups", &overlay->gameObject());
  popups->transform.localPosition = {5, 5, 0};
  overlay->ShowCombatTextUnder(enemy, CombatTextType::CriticalHit, 18, popups);
  CombatTextAnchor& number = Newest(CombatTextType::CriticalHit);
  EXPECT_EQ(number.gameObject().parent(), popups);
  // The parent stands at (5, 5, 0), so staying at the world's origin means the anchor's local
  // position was adjusted to (-5, -5, 0) on attaching.
  EXPECT_EQ(number.gameObject().transform.Position(), glm::vec3(0.f)) << "its world placement kept";
  EXPECT_TRUE(Log::Contains(number.gameObject().name + " Name_________"));
  EXPECT_EQ(number.text, "18");

  // Two seconds let the number finish, so the next critical hit reuses this anchor. Showing it
  // without a parent must move it back under the overlay, or it would stay with the popups.
  Frames(120);
  overlay->ShowCombatText(enemy, CombatTextType::CriticalHit, 9);
  EXPECT_EQ(number.gameObject().parent(), &overlay->gameObject());
}

// Records what the mission controller asks of the overlay.
class RecordingDisplay : public Behaviour, public CombatTextDisplay {
  TPS_TYPE(RecordingDisplay)
 public:
  struct Shown {
    CombatTextType type;
    int number;
    GameObject* parent;
  };
  std::vector<Shown> shown;
  void ShowCombatText(GameObject*, CombatTextType type, int number) override {
    // A null parent marks the plain call, so a test can tell it from the one below that places the
    // number under an object.
    shown.push_back({type, number, nullptr});
  }
  void ShowCombatTextUnder(GameObject*, CombatTextType type, int number, GameObject* parent) override {
    shown.push_back({type, number, parent});
  }
};
TPS_REFLECT(RecordingDisplay, Behaviour) {}

TEST(FloatingDamage, IdsZeroAndOneShowThirteenToTwentyOthersNothing) {
  Log::SetEcho(false);
  World world;
  auto* display = world.CreateGameObject("Display")->AddComponent<RecordingDisplay>();
  GameObject* controller = world.CreateGameObject("GameManager");
  // Switched off before the component is added, so the manager never sits on an active object. The
  // test calls its method directly instead.
  controller->SetActive(false);  // its rules only: no mission to start
  auto* manager = controller->AddComponent<GameManagerScript>();
  GameObject* popups = world.CreateGameObject("Popups");
  manager->parentPopupTransform = popups;
  GameObject* enemy = world.CreateGameObject("Enemy");

  // Neither an unknown id nor a missing target may reach the display, even when the id itself is a
  // valid one.
  for (int id : {2, -1, 7}) manager->TriggerFloatingDamage(enemy, id);
  manager->TriggerFloatingDamage(nullptr, 0);
  EXPECT_TRUE(display->shown.empty());

  std::set<int> numbers;
  // Even turns use id 0 and odd turns id 1. With 400 draws over eight values, an even draw misses
  // one of them with a chance of about 5e-23, so comparing the whole set is steady.
  for (int i = 0; i < 400; ++i) {
    manager->TriggerFloatingDamage(enemy, i % 2);
    const RecordingDisplay::Shown& last = display->shown.back();
    EXPECT_EQ(last.type, i % 2 ? CombatTextType::CriticalHit : CombatTextType::Hit);
    EXPECT_EQ(last.parent, popups);
    numbers.insert(last.number);
  }
  // Equality checks both ways: nothing outside 13 to 20 was shown, and both ends do occur.
  EXPECT_EQ(numbers, (std::set<int>{13, 14, 15, 16, 17, 18, 19, 20}));
}

class FloatingPopup : public AnimationTest {};

TEST_F(FloatingPopup, LivesOnePlayOfItsClipInScaledTime) {
  AddClip(Clip("PopupRise", 0.8f, false));
  ASSERT_TRUE(AnimationLibrary::AddController(Controller("Popup", {"PopupRise"})));
  GameObject* canvas = world.CreateGameObject("Canvas");
  canvas->tag = "MainCanvas";
  canvas->AddComponent<Canvas>();
  // The original lives in the template scene and is the pattern that popups are made from. What
  // the test watches below is the copy that CreateFloatingText returns.
  GameObject* original = world.CreateRootIn(world.TemplateScene(), "Popup");
  auto* animator = original->AddComponent<Animator>();
  animator->SetController("Popup");
  original->transform.localPosition = {0, 120, 0};
  world.CreateGameObject("Text", original)->AddComponent<Label>();
  original->AddComponent<FloatingText>()->animator = animator;
  auto* controller = world.CreateGameObject("Popups")->AddComponent<FloatingTextController>();
  controller->popupText = original;

  // The controller finds the canvas and sets its instance during the first frame, so a call before
  // that gives back nothing and must not fail.
  EXPECT_FALSE(controller->CreateFloatingText("early", {}));  // no canvas found yet
  Step(1);
  EXPECT_EQ(FloatingTextController::instance.Get(), controller);
  controller->Initialize();
  // Held as a reference that turns empty when the object is destroyed. A plain pointer would
  // dangle and could not be tested below.
  GameObjectRef popup = controller->CreateFloatingText("Nice shot!", {50, 50, 50});
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->parent(), canvas);
  EXPECT_EQ(popup->transform.localPosition, glm::vec3(0, 120, 0)) << "its own place, not the location";
  EXPECT_EQ(popup->GetComponentInChildren<Label>()->text, "Nice shot!");
  // 47 frames are 0.783 s, just short of the 0.8 s clip. Two more make 0.817 s, just past it.
  Step(47);
  EXPECT_TRUE(popup);
  Step(2);
  EXPECT_FALSE(popup) << "gone 0.8 s after it was spawned";

  // A stopped game keeps it.
  popup = controller->CreateFloatingText("Paused", {});
  Time::SetTimeScale(0.00001f);
  // Two seconds of real time add only 0.00002 s of game time, so the popup stays, unlike the
  // overlay's numbers, which run in real time. The 50 frames at full scale below are 0.83 s and
  // end it.
  Step(120);
  EXPECT_TRUE(popup);
  Time::SetTimeScale(1);
  Step(50);
  EXPECT_FALSE(popup);
}

}  // namespace
}  // namespace tps
