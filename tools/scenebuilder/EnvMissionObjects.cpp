#include "EnvMissionObjects.h"

#include <string>

#include "MissionTemplates.h"
#include "SceneBuilder.h"
#include "kit/CharacterMotor.h"
#include "kit/DeathRagdoll.h"
#include "kit/Health.h"
#include "kit/HeldWeaponLook.h"
#include "kit/PlayerHealth.h"
#include "kit/ShooterPlayerController.h"
#include "kit/ShooterWeapon.h"
#include "kit/WeaponEquip.h"
#include "mission/GameDataSpanerScript.h"
#include "mission/GameManagerScript.h"
#include "mission/PlayerDyingHandlerScript.h"
#include "mission/TPS_PlayerHandlerScript.h"
#include "mission/TimeManagerScript.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Humanoid.h"
#include "platform/ui/Label.h"

namespace tps::build {
namespace {

ShooterWeapon* Weapon(World& world, GameObject* hands, const std::string& name, int slot) {
  auto* weapon = Object(world, name, hands)->AddComponent<ShooterWeapon>();
  weapon->inMissionId = slot;
  return weapon;
}

GameObject* Hidden(World& world, const std::string& name, GameObject* parent) {
  GameObject* object = Object(world, name, parent);
  object->SetActive(false);
  return object;
}

}  // namespace

GameObject* BuildMissionPlayer(World& world) {
  GameObject* player = Object(world, "Player");
  player->tag = "Player";
  auto* health = player->AddComponent<Health>();
  health->maxHealth = 500;
  health->currentHealth = 500;
  player->AddComponent<PlayerHealth>();
  auto* capsule = player->AddComponent<CapsuleCollider>();
  capsule->radius = 0.4f;
  capsule->height = 1.8f;
  capsule->center = {0.f, 0.9f, 0.f};
  // Trigger zones (the pick-up, the "Dead" holes) notice only colliders with a body.
  auto* body = player->AddComponent<Rigidbody>();
  body->useGravity = false;
  body->SetKinematic(true);
  player->AddComponent<CharacterMotor>();
  player->AddComponent<Humanoid>();
  player->AddComponent<ShooterPlayerController>();
  player->AddComponent<DeathRagdoll>();
  player->AddComponent<HeldWeaponLook>();
  GameObject* hands = Object(world, "Hands", player);
  hands->transform.localPosition = {0.25f, 1.4f, 0.3f};
  auto* equip = hands->AddComponent<WeaponEquip>();
  equip->startSlot = 0;
  ShooterWeapon* pistol = Weapon(world, hands, "Pistol", 0);
  pistol->damage = 25;
  ShooterWeapon* rifle = Weapon(world, hands, "Rifle", 1);
  rifle->damage = 12;
  rifle->fireRate = 10;
  rifle->autoFire = true;
  rifle->magazineSize = rifle->ammoInMagazine = 30;
  player->AddComponent<TPS_PlayerHandlerScript>()->weaponSwitcherManager = equip;
  return player;
}

GameObject* BuildMissionController(World& world, int envIndex, GameObject* player, GameObject* hud,
                                   GameObject* placement, GameObject* environment) {
  Hidden(world, "Dying", nullptr)->AddComponent<PlayerDyingHandlerScript>();

  auto* gm = Object(world, "GameManager")->AddComponent<GameManagerScript>();
  for (const std::string& name : EnemyTemplateNames())
    gm->Enemies.emplace_back(TemplateReference(world, name));
  gm->player = player;
  gm->FPSPlayerData = {player};
  gm->playerHandler = player->GetComponent<PlayerHealth>();
  gm->levelPlacementHolder.resize(static_cast<size_t>(envIndex) + 1);
  gm->levelPlacementHolder[static_cast<size_t>(envIndex)] = placement;
  gm->headshot = hud->Find("Headshot");
  gm->enemiesCounter = hud->Find("Counter")->GetComponent<Label>();
  gm->levelsCounters = hud->Find("Level")->GetComponent<Label>();
  GameObject* claim = hud->Find("Claim");
  gm->claim_pnl = claim;
  for (int gun = 0; gun < 5; ++gun) gm->guns_sprites.emplace_back(claim->Find("Gun" + std::to_string(gun)));
  gm->weaponPickHolder = hud->Find("PickHolder");
  gm->weaponPickUp = hud->Find("PickHolder/WeaponPickUp");
  gm->parentPopupTransform = hud->Find("Popups");

  auto* time = Object(world, "TimeManager")->AddComponent<TimeManagerScript>();
  time->player = player;
  time->isTime = true;

  Object(world, "GameData")->AddComponent<GameDataSpanerScript>()->envObj = environment;
  return &gm->gameObject();
}

}  // namespace tps::build
