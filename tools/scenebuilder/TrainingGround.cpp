#include "TrainingGround.h"

#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "EnvGeometry.h"
#include "SceneBuilder.h"
#include "TrainingRange.h"
#include "UiObjects.h"
#include "kit/Health.h"
#include "mission/LookAroundTrigger.h"
#include "mission/TriggerPopUpOnTriggerScript.h"
#include "mission/TriggeringFireTutorial.h"
#include "mission/TutorialHandlerScript.h"
#include "platform/animation/Animator.h"
#include "platform/input/TouchControls.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Humanoid.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "utilities/AnimatorEventTriggererScript.h"

namespace tps::build {
namespace {

// The five steps' texts; each names the touch control, the keys and the gamepad.
const std::vector<std::string> kTutorialText = {
    "Look around: drag on the right half of the screen, move the mouse or use the right stick.",
    "Walk into the glowing ring: the stick on the left, W A S D or the left stick.",
    "Shoot the target by the board: FIRE, the left mouse button or the right trigger.",
    "Good shot! Open the SHOP and equip a weapon to move on.",
    "Weapon ready. The barrier is down: clear the street!",
};

constexpr float kTrainingYaw = 0.f;

struct Frame {
  glm::vec3 start;
  float yaw;  // degrees, the way the player faces at the start
  glm::vec3 Ahead(float forward, float right = 0.f) const {
    const float a = glm::radians(yaw);
    return start + forward * glm::vec3(std::sin(a), 0.f, std::cos(a)) +
           right * glm::vec3(std::cos(a), 0.f, -std::sin(a));
  }
};

GameObject* Hint(World& world, GameObject* canvas, const std::string& name, const Place& place,
                 const std::string& caption, const char* hand = "icon_hand") {
  GameObject* hint = Box(world, canvas, name, place);
  Picture(world, hint, "Hand", hand, {{0.5f, 0.5f}, {0.f, 0.f}, {150.f, 150.f}});
  Label* label = Text(world, hint, "Keys", caption, {{0.5f, 0.f}, {0.f, -40.f}, {520.f, 60.f}}, 30);
  label->color = colors::kGold;
  hint->SetActive(false);
  return hint;
}

TutorialHandlerScript* BuildHandler(World& world, GameObject* training, GameObject* touch) {
  GameObject* object = Object(world, "Tutorial", training);
  auto* handler = object->AddComponent<TutorialHandlerScript>();
  handler->tutorialText = kTutorialText;
  // The look step starts with the level: the first event of the tutorial's own timeline.
  object->AddComponent<Animator>()->SetController("TutorialSteps");

  // Under the HUD, so the shop covers the text while it is open.
  GameObject* canvas = CanvasObject(world, "TutorialUI", 0, object);
  GameObject* dialogue = Box(world, canvas, "Dialogue", {{0.5f, 1.f}, {0.f, -250.f}, {1200.f, 150.f}});
  Panel(world, dialogue, "Back", colors::kPanel, "ui_rounded");
  Label* text = Text(world, dialogue, "Text", "", {{0.5f, 0.5f}, {}, {1140.f, 130.f}}, 38);
  text->richText = false;
  dialogue->SetActive(false);
  handler->tutorialDialogue = dialogue;
  handler->desTM = text;
  // The pointers sit over the touch controls (the right half looks, the left quarter moves) and over
  // the HUD's SHOP button.
  handler->lookAreaTutorial =
      Hint(world, canvas, "LookHint", {{0.72f, 0.62f}, {}, {200.f, 200.f}}, "drag · mouse · right stick");
  handler->joystickTutorial =
      Hint(world, canvas, "JoystickHint", {{0.2f, 0.3f}, {}, {200.f, 200.f}}, "stick · W A S D · left stick");
  GameObject* switcher = Hint(world, canvas, "SwitcherHint", {{1.f, 1.f}, {-330.f, -180.f}, {200.f, 200.f}},
                              "tap or click SHOP", "icon_hand_right");
  handler->weaponSwitcherTutorial = switcher;
  handler->SwitcherT = switcher;

  TouchControls::BuildControls(*touch);
  GameObject* pad = touch->Find("Pad");
  handler->btnFire = {pad->Find("Fire")};
  handler->lookAreaControl = pad->Find("Look");
  handler->joystickControl = pad->Find("Joystick");
  for (const char* name : {"Aim", "Reload", "Jump", "Crouch", "Weapon"})
    handler->otherControls.emplace_back(pad->Find(name));
  return handler;
}

GameObject* BuildPracticeTarget(World& world, GameObject* training, const Frame& at, GameObject* tutorial) {
  GameObject* target = Marker(world, training, "PracticeTarget", at.Ahead(15.f), at.yaw + 180.f);
  auto* look = target->AddComponent<Humanoid>();
  look->shirt = "Cloth_Red";
  look->pants = "Cloth_Khaki";
  look->holdsWeapon = false;
  target->AddComponent<Animator>()->SetController("PracticeTarget");
  auto* body = target->AddComponent<CapsuleCollider>();
  body->radius = 0.4f;
  body->height = 1.8f;
  body->center = {0.f, 0.9f, 0.f};
  // One hit is enough: its death event starts the switch step, once.
  auto* health = target->AddComponent<Health>();
  health->maxHealth = 1;
  health->currentHealth = 1;
  health->onDeadTargets = {tutorial};
  health->onDeadOperations = {"TriggerWeaponSwitcherTutorial"};
  health->onDeadArguments = {""};
  // The hit shows a damage number over the target, as hits on enemies do (the mission controller's).
  health->onDamagedTargets = {world.FindByPath("/GameManager")};
  health->onDamagedOperations = {"TriggerFloatingDamage"};
  health->onDamagedArguments = {target->Path() + ", 0"};
  return target;
}

Animator* BuildShootingBoard(World& world, GameObject* training, const Frame& at) {
  GameObject* board = Marker(world, training, "ShootingBoard", at.Ahead(15.5f, -2.6f), at.yaw);
  GameObject* panel = Object(world, "Panel", board);
  Decor(world, panel, "Board", MeshShape::Box, {0.f, 1.5f, 0.f}, {1.8f, 1.2f, 0.08f}, {"Wood", {}});
  Decor(world, panel, "Ring", MeshShape::Cylinder, {0.f, 1.5f, -0.06f}, {0.9f, 0.02f, 0.9f}, {"Glow_Red", {}},
        false)
      ->transform.localRotation = glm::quat(glm::radians(glm::vec3(90.f, 0.f, 0.f)));
  Decor(world, board, "Post", MeshShape::Box, {0.f, 0.45f, 0.1f}, {0.12f, 0.9f, 0.12f}, {"Metal_Dark", {}});
  // Lies flat until the fire step raises it; the raise ends by switching the animator off again
  // (`DisableAnimator`), so the board stays up.
  auto* animator = panel->AddComponent<Animator>();
  animator->SetController("ShootingBoard");
  animator->SetEnabled(false);
  panel->AddComponent<AnimatorEventTriggererScript>();
  panel->transform.localRotation = glm::quat(glm::radians(glm::vec3(-80.f, 0.f, 0.f)));
  return animator;
}

}  // namespace

void BuildTrainingGround(World& world, const TrainingLinks& links) {
  // The ground runs north from the start, up the open street (the pit lies east of the start), and
  // the player starts facing it.
  GameObject* startMarker = links.level->Find("Start");
  const Frame at{startMarker->transform.localPosition, kTrainingYaw};
  startMarker->transform.localRotation = glm::angleAxis(glm::radians(kTrainingYaw), glm::vec3(0.f, 1.f, 0.f));
  GameObject* training = Object(world, "Training", links.level);
  TutorialHandlerScript* handler = BuildHandler(world, training, links.touch);
  GameObject* tutorial = &handler->gameObject();

  // Arms once the look pointer shows: the first turn of the camera starts the move step.
  auto* look = Object(world, "LookWatcher", training)->AddComponent<LookAroundTrigger>();
  look->armedBy = handler->lookAreaTutorial;
  look->onTurnedTargets = {tutorial};
  look->onTurnedOperations = {"TriggerJoyStickTutorialWithDelay"};
  look->onTurnedArguments = {""};

  GameObject* zone = Marker(world, training, "FireZone", at.Ahead(7.f), at.yaw);
  zone->SetActive(false);  // armed by the move step
  auto* volume = zone->AddComponent<BoxCollider>();
  volume->isTrigger = true;
  volume->size = {3.f, 2.f, 3.f};
  volume->center = {0.f, 1.f, 0.f};
  auto* fire = zone->AddComponent<TriggeringFireTutorial>();
  fire->effect = Decor(world, zone, "Effect", MeshShape::Cylinder, {0.f, 0.04f, 0.f}, {2.6f, 0.06f, 2.6f},
                       {"Glow", {0.35f, 0.9f, 1.f, 1.f}}, false);
  fire->fireBoardAnimator = BuildShootingBoard(world, training, at);
  BuildTrainingRange(world, training, &fire->fireBoardAnimator->gameObject(),
                     world.FindByPath("/HUD/FloatingText"),
                     {at.Ahead(7.f), at.Ahead(15.5f, -2.6f) + glm::vec3(0.f, 1.5f, 0.f), at.yaw});
  fire->tHandler = handler;
  handler->fireTriggerer = zone;
  handler->demoEnemy = BuildPracticeTarget(world, training, at, tutorial);

  // The barrier across the street beyond the target; it falls when the tutorial ends.
  GameObject* blocker = Marker(world, training, "Blocker", at.Ahead(21.f), at.yaw);
  auto* wall = blocker->AddComponent<BoxCollider>();
  wall->size = {16.f, 2.4f, 0.6f};
  wall->center = {0.f, 1.2f, 0.f};
  for (int i = 0; i < 4; ++i) {
    const float x = -6.f + 4.f * static_cast<float>(i);
    GameObject* piece = Marker(world, blocker, "Barrier" + std::to_string(i + 1), {x, 0.f, 0.f});
    Decor(world, piece, "Bar", MeshShape::Box, {0.f, 0.9f, 0.f}, {3.6f, 0.35f, 0.2f},
          {"Paint", {0.95f, 0.55f, 0.1f, 1.f}});
    Decor(world, piece, "Stripe", MeshShape::Box, {0.f, 0.9f, -0.11f}, {1.f, 0.36f, 0.02f},
          {"Cloth_White", {}});
    for (float leg : {-1.5f, 1.5f})
      Decor(world, piece, leg < 0 ? "LegL" : "LegR", MeshShape::Box, {leg, 0.45f, 0.f}, {0.12f, 0.9f, 0.5f},
            {"Metal_Dark", {}});
  }
  handler->blocker = blocker;

  GameObject* popUp = Marker(world, training, "BarrierNotice", at.Ahead(18.5f), at.yaw);
  auto* notice = popUp->AddComponent<BoxCollider>();
  notice->isTrigger = true;
  notice->size = {16.f, 2.f, 2.f};
  notice->center = {0.f, 1.f, 0.f};
  popUp->AddComponent<TriggerPopUpOnTriggerScript>()->message =
      "Road closed: equip a weapon in the SHOP first.";

  // The level's enemies wait for the end of the tutorial: the start sequence releases an empty hold
  // (the container's first child) and the tutorial the group itself.
  GameObject* container = links.level->Find("EnemyContainer");
  GameObject* group = container->Find("EnemyGroup");
  group->SetParent(training);
  Object(world, "TutorialHold", container)->SetActive(false);
  group->SetParent(container);
  handler->enemies = group;
}

}  // namespace tps::build
