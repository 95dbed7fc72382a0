#include "EnvMissionObjects.h"

#include <string>

#include "SceneBuilder.h"
#include "mission/GameDataSpanerScript.h"
#include "mission/GameManagerScript.h"
#include "mission/PlayerDyingHandlerScript.h"
#include "mission/TimeManagerScript.h"
#include "platform/kit/CharacterMotor.h"
#include "platform/kit/DeathRagdoll.h"
#include "platform/kit/Health.h"
#include "platform/kit/HeldWeaponLook.h"
#include "platform/kit/PlayerHealth.h"
#include "platform/kit/ShooterPlayerController.h"
#include "platform/kit/ShooterWeapon.h"
#include "platform/kit/WeaponEquip.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Humanoid.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiRect.h"

namespace tps::build {
namespace {

ShooterWeapon* Weapon(World& world, GameObject* hands, const std::string& name, int slot) {
  auto* weapon = Object(world, name, hands)->AddComponent<ShooterWeapon>();
  weapon->inMissionId = slot;
  return weapon;
}

/// A label hanging from the top of the screen at `anchorX` (0 left .. 1 right).
Label* HudLabel(World& world, GameObject* hud, const std::string& name, float anchorX, TextAnchor alignment) {
  GameObject* object = Object(world, name, hud);
  auto* rect = object->AddComponent<UiRect>();
  rect->anchorMin = rect->anchorMax = rect->pivot = {anchorX, 1.f};
  rect->anchoredPosition = {anchorX < 0.5f ? 24.f : 0.f, -20.f};
  rect->sizeDelta = {360.f, 56.f};
  auto* label = object->AddComponent<Label>();
  label->text = "";
  label->fontSize = 40;
  label->alignment = alignment;
  return label;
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
  return player;
}

GameObject* BuildEnemyTemplateSlots(World& world) {
  GameObject* templates = Hidden(world, "EnemyTemplates", nullptr);
  for (const char* name : {"Pistol", "Shotgun", "Assault", "Boss", "Rifle"}) Object(world, name, templates);
  return templates;
}

GameObject* BuildHudStandIn(World& world) {
  GameObject* hud = Object(world, "HUD");
  hud->AddComponent<Canvas>();
  HudLabel(world, hud, "Counter", 0.5f, TextAnchor::UpperCenter);
  HudLabel(world, hud, "Level", 0.f, TextAnchor::UpperLeft);
  Hidden(world, "Headshot", hud);
  GameObject* claim = Hidden(world, "Claim", hud);
  for (int gun = 0; gun < 5; ++gun) Hidden(world, "Gun" + std::to_string(gun), claim);
  GameObject* pickHolder = Object(world, "PickHolder", hud);
  Hidden(world, "WeaponPickUp", pickHolder);
  Object(world, "Popups", hud);
  // The pause screen's sound settings.
  GameObject* settings = Hidden(world, "Settings", hud);
  Object(world, "Music", settings)->AddComponent<Slider>();
  Object(world, "Effects", settings)->AddComponent<Slider>();
  return hud;
}

void BuildMissionController(World& world, int envIndex, GameObject* player, GameObject* hud,
                            GameObject* templates, GameObject* placement, GameObject* environment) {
  Hidden(world, "Dying", nullptr)->AddComponent<PlayerDyingHandlerScript>();

  auto* gm = Object(world, "GameManager")->AddComponent<GameManagerScript>();
  for (const auto& slot : templates->children()) gm->Enemies.emplace_back(slot.get());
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
  for (const auto& gun : claim->children()) gm->guns_sprites.emplace_back(gun.get());
  gm->weaponPickHolder = hud->Find("PickHolder");
  gm->weaponPickUp = hud->Find("PickHolder/WeaponPickUp");
  gm->parentPopupTransform = hud->Find("Popups");
  gm->musicSlider = hud->Find("Settings/Music")->GetComponent<Slider>();
  gm->sfxSlider = hud->Find("Settings/Effects")->GetComponent<Slider>();

  auto* time = Object(world, "TimeManager")->AddComponent<TimeManagerScript>();
  time->player = player;
  time->isTime = true;

  // Off until the built-in "GamePlayData" template exists; it then brings the gameplay objects.
  Hidden(world, "GameData", nullptr)->AddComponent<GameDataSpanerScript>()->envObj = environment;
}

}  // namespace tps::build
