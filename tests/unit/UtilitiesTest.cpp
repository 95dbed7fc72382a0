// The small scene behaviours: self-hiding, one-shot triggers, keeping one object across loads, the
// blinker, tracers and the interaction lock.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "utilities/AutoDisabler.h"
#include "utilities/DisableObjOnDisableScript.h"
#include "utilities/DisableObjOnTriggerScript.h"
#include "utilities/DontDestroyObjectScript.h"
#include "utilities/LookAtPlayerScript.h"
#include "utilities/MaterialBlinker.h"
#include "utilities/ObjectEnableOnTriggerScript.h"
#include "utilities/ShootScript.h"
#include "utilities/ToEnableOrDisableInteractionScript.h"
#include "utilities/TracerScript.h"
#include "utilities/TrafficVehicleRotatorScript.h"
#include "utilities/WeaponAnimHandler.h"

namespace tps {
namespace {

// Runs small scene components on a real World and reads the result from object state: active
// flags, transforms, colours and velocities. Tests place objects in the fixture's world, then step
// frames with Wait or call a component's hook directly, as the trigger test does with a collider
// from Visitor. Time moves in whole frames, so the timing tests check a little before and a little
// after each deadline. The world is new for each test, but Time's scale is set through static
// calls, so a test that changes it puts it back.
class Utilities : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetEcho(false); }
  // Turns seconds into whole frames of 1/60 s, rounded to the nearest: 0.15 gives 9 + 0.5, cut to
  // 9 frames. Without the 0.5, a product that lands just under a whole number would lose a frame.
  // This is unscaled time; the time scale does not change the number of frames.
  void Wait(double seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) world.Frame(1.0 / 60);
  }
  /// A collider on an object with `tag`, as a trigger volume sees what enters it.
  Collider& Visitor(const std::string& tag) {
    // Each call makes a new object, so two visits with the same tag come from two different
    // colliders.
    GameObject* visitor = world.CreateGameObject("visitor " + tag);
    visitor->tag = tag;
    return *visitor->AddComponent<BoxCollider>();
  }
  World world;
};

TEST_F(Utilities, AutoDisablerHidesAfterItsTimeFromEachActivation) {
  GameObject* line = world.CreateGameObject("line");
  // AddComponent on an active object runs Awake and OnEnable before it returns, so `time` is set
  // after them and the wait has to read it later than that.
  line->AddComponent<AutoDisabler>()->time = 1;
  Wait(0.5);
  line->SetActive(false);
  line->SetActive(true);  // a new wait from here
  // Now 1.4 s after the first activation but only 0.9 s after the second: a wait left over from
  // the first would have hidden the line by now.
  Wait(0.9);
  EXPECT_TRUE(line->activeSelf());
  Wait(0.15);
  EXPECT_FALSE(line->activeSelf());

  // Scaled time: a stopped game keeps it up.
  line->SetActive(true);
  // Three seconds of frames at this scale add up to only 0.00003 s of game time, far from the 1 s
  // wait.
  Time::SetTimeScale(0.00001f);
  Wait(3);
  EXPECT_TRUE(line->activeSelf());
  Time::SetTimeScale(1);
  Wait(1.05);
  EXPECT_FALSE(line->activeSelf());
}

TEST_F(Utilities, HeadshotBadgeShrinksThenHidesAndComesBackAtItsSize) {
  GameObject* badge = world.CreateGameObject("badge");
  // Set before the component is added, so the size to come back to is in place when its first
  // hooks run.
  badge->transform.localScale = {1.5f, 1.5f, 1.f};
  auto* disabler = badge->AddComponent<AutoDisabler>();
  disabler->isHeadshotAnim = true;  // time 2 by default
  Wait(2.05);
  EXPECT_TRUE(badge->activeSelf());
  EXPECT_EQ(badge->transform.localScale, glm::vec3(0.f));
  // The shrink comes at 2 s and the hiding about 2 s after it: 2.05 + 1.9 = 3.95 s still finds the
  // badge active, and 0.1 s more, 4.05 s, finds it off.
  Wait(1.9);
  EXPECT_TRUE(badge->activeSelf());
  Wait(0.1);
  EXPECT_FALSE(badge->activeSelf());

  badge->SetActive(true);
  EXPECT_EQ(badge->transform.localScale, glm::vec3(1.5f, 1.5f, 1.f));
  // Hidden by someone else while shrunk: shown again, it still has its size.
  Wait(2.05);
  badge->SetActive(false);
  // Were the size taken afresh on each activation, this one would pick up the zero scale and the
  // badge would stay invisible.
  badge->SetActive(true);
  EXPECT_EQ(badge->transform.localScale, glm::vec3(1.5f, 1.5f, 1.f));
}

TEST_F(Utilities, TwoScenesWithAKeptObjectLeaveExactlyOne) {
  // The second pass brings in a second Keeper while the first lives on outside its unloaded scene,
  // so one of the two has to go.
  for (int load = 0; load < 2; ++load) {
    Scene& scene = world.AddScene("Level", 1);
    world.CreateRootIn(scene, "Keeper")->AddComponent<DontDestroyObjectScript>();
    world.StartScene(scene);
    world.Frame(1.0 / 60);
    world.UnloadScene(scene);
  }
  world.Frame(1.0 / 60);
  // `true` counts inactive objects too, so a duplicate that was merely switched off would still be
  // found.
  EXPECT_EQ(FindObjectsOfType<DontDestroyObjectScript>(true).size(), 1u);
  ASSERT_TRUE(DontDestroyObjectScript::Instance);
  EXPECT_EQ(DontDestroyObjectScript::Instance->gameObject().scene(), &world.PersistentScene());
}

TEST_F(Utilities, ObjectSwitchedOffWithItsParentStaysOff) {
  GameObject* parent = world.CreateGameObject("panel");
  GameObject* child = world.CreateGameObject("hint", parent);
  child->AddComponent<DisableObjOnDisableScript>();
  // A plain child keeps its own activeSelf when its parent goes off, and returns with it. Here the
  // script switches the child itself off, so the parent's return does not bring it back.
  parent->SetActive(false);
  parent->SetActive(true);
  EXPECT_FALSE(child->activeSelf());
  EXPECT_TRUE(parent->activeSelf());
}

TEST_F(Utilities, TriggersActOnlyOnThePlayersFirstEntry) {
  GameObject* gate = world.CreateGameObject("gate");
  auto* hide = gate->AddComponent<DisableObjOnTriggerScript>();
  hide->OnTriggerEnter(Visitor("Enemy"));
  EXPECT_TRUE(gate->activeSelf());
  hide->OnTriggerEnter(Visitor("Player"));
  EXPECT_FALSE(gate->activeSelf());
  EXPECT_TRUE(hide->isOnce);

  struct Case {
    bool toSet;
    bool before;
  };
  // In both cases the door starts opposite to toSet, so the player's entry makes a visible change.
  for (const Case c : {Case{true, false}, Case{false, true}}) {
    GameObject* door = world.CreateGameObject("door");
    door->SetActive(c.before);
    auto* zone = world.CreateGameObject("zone")->AddComponent<ObjectEnableOnTriggerScript>();
    zone->objectToEnable = {door, GameObjectRef{}};  // a missing entry is passed over
    zone->toSet = c.toSet;
    zone->OnTriggerEnter(Visitor("CompanionAI"));
    EXPECT_EQ(door->activeSelf(), c.before) << "toSet " << c.toSet;
    zone->OnTriggerEnter(Visitor("Player"));
    EXPECT_EQ(door->activeSelf(), c.toSet) << "toSet " << c.toSet;
    // Puts the door back so that a second action would show. The next visitor is a new collider,
    // so the limit belongs to the zone and not to who enters.
    door->SetActive(c.before);
    zone->OnTriggerEnter(Visitor("Player"));
    EXPECT_EQ(door->activeSelf(), c.before) << "a second entry does nothing; toSet " << c.toSet;
  }
}

TEST_F(Utilities, BlinkerGoesRedToBlueInASecondAndBackInTheNext) {
  struct Case {
    double time;
    float blend;
  };
  // The blend rises over one duration and falls over the next. At 1.25 it is 0.25 into the fall,
  // so 0.75; at 3.5 one full cycle of 2 is dropped, and 1.5 is halfway down, 0.5.
  for (const Case c :
       {Case{0, 0}, Case{0.5, 0.5f}, Case{1, 1}, Case{1.25, 0.75f}, Case{2, 0}, Case{3.5, 0.5f}})
    EXPECT_NEAR(MaterialBlinker::BlendAt(c.time, 1), c.blend, 1e-6) << c.time;
  EXPECT_EQ(MaterialBlinker::BlendAt(0.7, 0), 0) << "no duration: no blink, no division by zero";

  // Two markers of one material blink on their own.
  auto* slow = world.CreateGameObject("slow")->AddComponent<MeshRenderer>();
  auto* fast = world.CreateGameObject("fast")->AddComponent<MeshRenderer>();
  // Both renderers name the same material, so a blink written to the shared material instead of
  // the renderer's own colour would give them one colour.
  slow->material = fast->material = "Glow";
  slow->gameObject().AddComponent<MaterialBlinker>();
  fast->gameObject().AddComponent<MaterialBlinker>()->duration = 0.5f;
  Wait(0.5);
  EXPECT_NEAR(slow->color.r, 0.5f, 0.02f);
  EXPECT_NEAR(slow->color.b, 0.5f, 0.02f);
  EXPECT_NEAR(fast->color.b, 1.f, 0.02f);
  Wait(0.5);
  EXPECT_NEAR(slow->color.b, 1.f, 0.02f);
  EXPECT_NEAR(fast->color.r, 1.f, 0.02f);
}

TEST_F(Utilities, TracerLivesItsDespawnTimeAndShootFiresOneAlongTheRightAxis) {
  // The original stays in the template scene, so the look-up after Shoot has to find the copy in
  // the running world.
  GameObject* original = world.CreateRootIn(world.TemplateScene(), "Tracer");
  original->AddComponent<Rigidbody>();
  original->AddComponent<TracerScript>()->despawnTime = 0.5f;

  GameObject* prop = world.CreateGameObject("range");
  // Turned by 90 degrees so that the prop's right is no longer the world's x axis; a shot fired
  // along world x would fail the velocity check.
  prop->transform.SetEulerAngles({0.f, 90.f, 0.f});
  GameObject* muzzle = world.CreateGameObject("muzzle", prop);
  muzzle->transform.localPosition = {0.f, 1.f, 0.f};
  auto* gun = prop->AddComponent<ShootScript>();
  gun->tracer = original;
  gun->tracerSpawnPoint = muzzle;
  gun->tracerSpeed = 40;
  gun->Shoot();

  auto* tracer = FindObjectOfType<TracerScript>();
  ASSERT_NE(tracer, nullptr);
  GameObject* shot = &tracer->gameObject();
  EXPECT_NE(shot, original);
  EXPECT_NEAR(glm::distance(shot->transform.Position(), muzzle->transform.Position()), 0.f, 1e-5f);
  const glm::vec3 velocity = shot->GetComponent<Rigidbody>()->velocity();
  EXPECT_NEAR(glm::distance(velocity, prop->transform.Right() * 40.f), 0.f, 1e-3f);
  GameObjectRef alive = shot;
  Wait(0.45);
  EXPECT_TRUE(alive);
  Wait(0.1);
  EXPECT_FALSE(alive);
}

TEST_F(Utilities, RotatorStepsEveryFrameAndLookAtFacesThePlayer) {
  GameObject* fan = world.CreateGameObject("fan");
  auto* rotor = fan->AddComponent<TrafficVehicleRotatorScript>();
  // Degrees per frame: 30 frames of 2 make 60. Taken as degrees per second, the one second run
  // here would give only 2.
  rotor->rotations = {0.f, 2.f, 0.f};
  for (int i = 0; i < 30; ++i) world.Frame(1.0 / 30);  // per frame, whatever the frame time
  EXPECT_NEAR(fan->transform.EulerAngles().y, 60.f, 1e-3f);
  rotor->isRotate = false;
  world.Frame(1.0 / 60);
  EXPECT_NEAR(fan->transform.EulerAngles().y, 60.f, 1e-3f);

  GameObject* player = world.CreateGameObject("Player");
  player->tag = "Player";
  player->transform.localPosition = {10.f, 0.f, 0.f};
  GameObject* enemy = world.CreateGameObject("enemy");
  GameObject* bar = world.CreateGameObject("bar", enemy);
  bar->transform.localPosition = {0.f, 2.f, 0.f};
  // The tagged player has to exist before this line: the target is checked below with no frame run
  // in between.
  auto* look = enemy->AddComponent<LookAtPlayerScript>();
  look->HB = bar;
  EXPECT_EQ(look->target.Get(), player);
  world.Frame(1.0 / 60);
  // Measured from the bar, 2 above the ground, so the direction slopes down along (10, -2, 0). A
  // bar that only turned level would reach a dot product of about 0.98 and fail.
  const glm::vec3 toPlayer = glm::normalize(player->transform.Position() - bar->transform.Position());
  EXPECT_NEAR(glm::dot(bar->transform.Forward(), toPlayer), 1.f, 1e-4f);
}

TEST_F(Utilities, InteractionLockHoldsWhileActiveAndFlagsStay) {
  GameObject* menu = world.CreateGameObject("menu");
  auto* button = world.CreateGameObject("play")->AddComponent<Button>();
  auto* flagA = world.CreateGameObject("flagA")->AddComponent<Image>();
  auto* flagB = world.CreateGameObject("flagB")->AddComponent<Image>();
  GameObject* dialog = world.CreateGameObject("dialog");
  // Off while the component is added, so its lists are filled before its OnEnable first runs.
  dialog->SetActive(false);
  auto* lock = dialog->AddComponent<ToEnableOrDisableInteractionScript>();
  lock->objToDisable = {menu};
  lock->btnToDisable = {button};
  lock->flagImages = {flagA, flagB};
  lock->flagsSprites = {SpriteRef{"flag_3"}};  // one short: told, not a crash

  Log::Clear();
  dialog->SetActive(true);
  EXPECT_FALSE(menu->activeSelf());
  EXPECT_FALSE(button->interactable);
  EXPECT_EQ(flagA->overrideSprite.name, "flag_3");
  EXPECT_TRUE(flagB->overrideSprite.IsNone());
  EXPECT_TRUE(Log::Contains("has 2 flagImages but only 1 flagsSprites"));
  // Switching off gives back the menu and the button, but the flag's sprite is not undone.
  dialog->SetActive(false);
  EXPECT_TRUE(menu->activeSelf());
  EXPECT_TRUE(button->interactable);
  EXPECT_EQ(flagA->overrideSprite.name, "flag_3");
}

TEST_F(Utilities, WeaponHiddenByItsAnimationGoesToItsPlace) {
  GameObject* hand = world.CreateGameObject("hand");
  // A turn of its own, to show that the weapon takes only the place's position and keeps its
  // rotation.
  hand->transform.SetEulerAngles({0.f, 30.f, 0.f});
  GameObject* place = world.CreateGameObject("holster");
  place->transform.localPosition = {0.f, -5.f, 2.f};
  auto* weapon = hand->AddComponent<WeaponAnimHandler>();
  weapon->DisabledPos = place;
  weapon->DisabledWeapon();
  EXPECT_FALSE(hand->activeSelf());
  EXPECT_EQ(hand->transform.Position(), place->transform.Position());
  EXPECT_NEAR(hand->transform.EulerAngles().y, 30.f, 1e-3f);
  weapon->EnabledWeapon();
  EXPECT_TRUE(hand->activeSelf());
}

}  // namespace
}  // namespace tps
