#include "launch/AutoplayPilot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "kit/AIPlayerDriver.h"
#include "kit/ShooterPlayerController.h"
#include "kit/ShooterWeapon.h"
#include "kit/ThirdPersonCamera.h"
#include "kit/WeaponEquip.h"
#include "mission/Env_1Level10EndDetectorScript.h"
#include "mission/PlayerPickUpItemScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/navigation/NavMesh.h"

namespace tps {
namespace {

constexpr float kLookAhead = 0.8f;
constexpr float kEndingTurnStep = 8.f;  // degrees a frame
constexpr float kEndingSnap = 4.f;      // metres from the meeting point to the walkable surface
constexpr float kPickUpReach = 0.8f;    // metres from the pick-up's centre where the hold is pressed

float YawTo(const glm::vec3& d) {
  return glm::degrees(std::atan2(d.x, d.z));
}

float PitchTo(const glm::vec3& d) {
  return glm::degrees(std::atan2(d.y, std::hypot(d.x, d.z)));
}

// The eye's view that corresponds to the camera's: the driver aims from its eye, the shot goes along
// the camera's centre ray, which starts over the shoulder; both must meet at the target.
void TellView(AIPlayerDriver& driver, const ThirdPersonCamera& view) {
  float yaw = view.yaw(), pitch = -view.pitch();
  if (GameObject* foe = driver.target()) {
    glm::vec3 aim = foe->transform.Position() + glm::vec3(0.f, driver.AimHeight(), 0.f);
    glm::vec3 eye = driver.transform().Position() + glm::vec3(0.f, driver.eyeHeight, 0.f);
    glm::vec3 camera = view.transform().Position();
    if (glm::length(aim - camera) > 1.f) {
      yaw += std::remainder(YawTo(aim - eye) - YawTo(aim - camera), 360.f);
      pitch += PitchTo(aim - eye) - PitchTo(aim - camera);
    }
  }
  driver.SetView(yaw, pitch);
}

// Strafing and backing off go straight, not along the mesh: a step that would leave the walkable
// surface (a pit, the water) is not taken.
void KeepOnMesh(ShooterActions& actions, const GameObject& player, float viewYaw) {
  if (glm::dot(actions.move, actions.move) < 1e-6f) return;
  const float yaw = glm::radians(viewYaw);
  const glm::vec3 forward(std::sin(yaw), 0.f, std::cos(yaw)), right(forward.z, 0.f, -forward.x);
  const glm::vec3 way = glm::normalize(right * actions.move.x + forward * actions.move.y);
  const glm::vec3 here = player.transform.Position();
  NavMeshHit hit;
  if (NavMesh::Raycast(here, here + way * kLookAhead, hit)) actions.move = glm::vec2(0.f);
}

// With no foe left to fight, a level that ends at a meeting point (Env1 level 10's police chief) is
// finished by walking there along the mesh, view first; a level that a pick-up makes kill-based is
// finished by walking to the pick-up and holding its button.
bool WalkToEnding(ShooterActions& actions, const GameObject& player, const ThirdPersonCamera& view) {
  glm::vec3 goal(0.f);
  if (const auto* ending = FindObjectOfType<Env_1Level10EndDetectorScript>()) {
    goal = ending->transform().Position();
  } else if (auto* pickUp = FindObjectOfType<PlayerPickUpItemScript>(); pickUp && !pickUp->isComplete) {
    goal = pickUp->transform().Position();
    if (glm::length(glm::vec2(goal.x - player.transform.Position().x,
                              goal.z - player.transform.Position().z)) < kPickUpReach) {
      actions = ShooterActions{};
      if (!pickUp->isPress) pickUp->OnButtonDown();
      return true;
    }
  } else {
    return false;
  }
  const glm::vec3 here = player.transform.Position();
  NavMeshHit onMesh;
  if (NavMesh::SamplePosition(goal, kEndingSnap, onMesh)) goal = onMesh.position;
  std::vector<glm::vec3> corners;
  glm::vec3 next = goal;
  if (NavMesh::CalculatePath(here, goal, corners))
    for (const glm::vec3& corner : corners)
      if (glm::length(glm::vec2(corner.x - here.x, corner.z - here.z)) > 0.4f) {
        next = corner;
        break;
      }
  glm::vec3 way(next.x - here.x, 0.f, next.z - here.z);
  if (glm::dot(way, way) < 1e-4f) return false;
  way = glm::normalize(way);
  const float turn = std::remainder(YawTo(way) - view.yaw(), 360.f);
  actions = ShooterActions{};
  actions.look.x = std::clamp(turn, -kEndingTurnStep, kEndingTurnStep);           // degrees: converted below
  actions.look.y = -std::clamp(view.pitch(), -kEndingTurnStep, kEndingTurnStep);  // level again
  const float yaw = glm::radians(view.yaw());
  const glm::vec3 forward(std::sin(yaw), 0.f, std::cos(yaw)), right(forward.z, 0.f, -forward.x);
  actions.move = glm::vec2(glm::dot(way, right), glm::dot(way, forward));
  actions.run = std::abs(turn) < 45.f;
  return true;
}

}  // namespace

AIPlayerDriver* AutoplayPilot::Attach(GameObject& player, int skill) {
  auto* controller = player.GetComponent<ShooterPlayerController>();
  if (!controller) return nullptr;
  auto* driver = player.GetComponent<AIPlayerDriver>();
  if (!driver) driver = player.AddComponent<AIPlayerDriver>();
  driver->drive = false;
  driver->skill = skill;
  driver->detectRange = 200;  // the whole map: the enemies come from its far side
  // It fights from about the edge of the enemies' reach (25 m) and beyond: their aim error spreads
  // over more than a body there, while its own still holds on one.
  driver->minDistance = 20;
  driver->maxDistance = 30;
  // The look comes out in degrees on both axes; the camera's units follow below.
  driver->lookDegreesPerUnit = 1.f;
  driver->lookPitchDegreesPerUnit = 1.f;
  Ref<AIPlayerDriver> driverRef = driver;
  Ref<ShooterPlayerController> controllerRef = controller;
  controller->SetActionSource([driverRef, controllerRef] {
    AIPlayerDriver* d = driverRef.Get();
    ShooterPlayerController* c = controllerRef.Get();
    if (!d || !c) return ShooterActions{};
    ThirdPersonCamera* view = c->View();
    if (view) TellView(*d, *view);
    ShooterActions actions = d->NextActions();
    const bool walking = view && !d->target() && WalkToEnding(actions, c->gameObject(), *view);
    // The assault rifle when the loadout has one: a player picks the strongest gun in hand.
    if (WeaponEquip* equip = c->Equip(); equip && equip->currentSlot() != kSlotAssaultRifle)
      actions.weaponSlotPressed = kSlotAssaultRifle;
    // A single-shot weapon fires once a press: lift the finger for a frame once it could fire again.
    ShooterWeapon* gun = c->Weapon();
    if (gun && !gun->autoFire && actions.fireHeld && gun->triggerHeld() && gun->CanFire())
      actions.fireHeld = actions.firePressed = false;
    if (view) {
      if (!walking) KeepOnMesh(actions, c->gameObject(), view->yaw());
      actions.look.x = view->horizontalSpeed > 0.f ? actions.look.x / view->horizontalSpeed : 0.f;
      actions.look.y = view->verticalSpeed > 0.f ? actions.look.y / view->verticalSpeed : 0.f;
    }
    return actions;
  });
  return driver;
}

}  // namespace tps
