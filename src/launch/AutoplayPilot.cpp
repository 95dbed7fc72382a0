#include "launch/AutoplayPilot.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/kit/AIPlayerDriver.h"
#include "platform/kit/ShooterPlayerController.h"
#include "platform/kit/ShooterWeapon.h"
#include "platform/kit/ThirdPersonCamera.h"
#include "platform/kit/WeaponEquip.h"
#include "platform/navigation/NavMesh.h"

namespace tps {
namespace {

constexpr float kLookAhead = 0.8f;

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
    glm::vec3 aim = foe->transform.Position() + glm::vec3(0.f, driver.aimHeight, 0.f);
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

}  // namespace

AIPlayerDriver* AutoplayPilot::Attach(GameObject& player, int skill) {
  auto* controller = player.GetComponent<ShooterPlayerController>();
  if (!controller) return nullptr;
  auto* driver = player.GetComponent<AIPlayerDriver>();
  if (!driver) driver = player.AddComponent<AIPlayerDriver>();
  driver->drive = false;
  driver->skill = skill;
  driver->detectRange = 200;         // the whole map: the enemies come from its far side
  driver->lookDegreesPerUnit = 1.f;  // the look comes out in degrees; the camera's units follow below
  Ref<AIPlayerDriver> driverRef = driver;
  Ref<ShooterPlayerController> controllerRef = controller;
  controller->SetActionSource([driverRef, controllerRef] {
    AIPlayerDriver* d = driverRef.Get();
    ShooterPlayerController* c = controllerRef.Get();
    if (!d || !c) return ShooterActions{};
    ThirdPersonCamera* view = c->View();
    if (view) TellView(*d, *view);
    ShooterActions actions = d->NextActions();
    // The assault rifle when the loadout has one: a player picks the strongest gun in hand.
    if (WeaponEquip* equip = c->Equip(); equip && equip->currentSlot() != kSlotAssaultRifle)
      actions.weaponSlotPressed = kSlotAssaultRifle;
    // A single-shot weapon fires once a press: lift the finger for a frame once it could fire again.
    ShooterWeapon* gun = c->Weapon();
    if (gun && !gun->autoFire && actions.fireHeld && gun->triggerHeld() && gun->CanFire())
      actions.fireHeld = actions.firePressed = false;
    if (view) {
      KeepOnMesh(actions, c->gameObject(), view->yaw());
      actions.look.x = view->horizontalSpeed > 0.f ? actions.look.x / view->horizontalSpeed : 0.f;
      actions.look.y = view->verticalSpeed > 0.f ? actions.look.y / view->verticalSpeed : 0.f;
    }
    return actions;
  });
  return driver;
}

}  // namespace tps
