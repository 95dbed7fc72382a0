/*
 * Assembles the player, its pet and the mission controller out of kit and mission components, and
 * wires them by pointer, by child name and by template name. The player comes first: building it
 * also dresses it, arms it and makes the pet it refers to. The controller comes last, because it
 * reads components off the finished player and looks up named children of a finished HUD. Nothing
 * is run here; the functions only fill in fields that the components use once the scene plays.
 */
#include "EnvMissionObjects.h"

#include <string>

#include "CharacterParts.h"
#include "MissionTemplates.h"
#include "SceneBuilder.h"
#include "kit/CharacterMotor.h"
#include "kit/DeathRagdoll.h"
#include "kit/GrenadeThrower.h"
#include "kit/Health.h"
#include "kit/HeldWeaponLook.h"
#include "kit/PlayerHealth.h"
#include "kit/ShooterPlayerController.h"
#include "kit/ShooterWeapon.h"
#include "kit/WeaponEquip.h"
#include "mission/GameDataSpanerScript.h"
#include "mission/GameManagerScript.h"
#include "mission/PetLookHandler.h"
#include "mission/PlayerDyingHandlerScript.h"
#include "mission/TPS_PlayerHandlerScript.h"
#include "mission/TimeManagerScript.h"
#include "platform/animation/Animator.h"
#include "platform/animation/LegacyAnimation.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Humanoid.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/Label.h"

namespace tps::build {
namespace {

// Hangs a weapon under the hands and records its slot number on it. Damage, fire rate and magazine
// keep the component's defaults unless the caller sets them afterwards, as the rifle does.
ShooterWeapon* Weapon(World& world, GameObject* hands, const std::string& name, int slot) {
  auto* weapon = Object(world, name, hands)->AddComponent<ShooterWeapon>();
  weapon->inMissionId = slot;
  return weapon;
}

/// The player as the character chosen in the store: a head and a body material for every character, the
/// stowed weapons on the body, and the places beside it where the companion comes out.
void DressPlayer(World& world, GameObject* player, TPS_PlayerHandlerScript* handler) {
  // The dressed character hands back its materials, torso and holsters, and the wrapper keeps them
  // so that it can change the look later without searching the hierarchy.
  DressedCharacter dressed = BuildDressedCharacter(world, player, "Cloth_Blue");
  handler->playerBodyHead = dressed.faces;
  handler->playerBodyMat = dressed.bodyMaterials;
  handler->playerbody = dressed.torso->GetComponent<SkinnedMeshRenderer>();
  handler->weaponModelHolder = dressed.holsters;
  // The pistol starts in the hands, so its holster starts empty.
  dressed.holsters.front()->SetActive(false);
  GameObject* spots = Object(world, "CompanionSpots", player);
  // Offsets from the player in metres: one spot 1.1 to either side and 0.5 along +z, and a third
  // at x -0.9, one metre back along -z. As children of the player, the spots move and turn with
  // it.
  const glm::vec3 places[] = {{-1.1f, 0.f, 0.5f}, {1.1f, 0.f, 0.5f}, {-0.9f, 0.f, -1.f}};
  int n = 0;
  for (const glm::vec3& place : places) {
    GameObject* spot = Object(world, "Spot" + std::to_string(n++), spots);
    spot->transform.localPosition = place;
    handler->foxPos.emplace_back(spot);
  }
}

// Makes an object that starts switched off, so that something else has to activate it.
GameObject* Hidden(World& world, const std::string& name, GameObject* parent) {
  GameObject* object = Object(world, name, parent);
  object->SetActive(false);
  return object;
}

}  // namespace

// The order matters in two places: the hands and the wrapper must exist before the dressing step,
// which fills the wrapper's fields, and the pet is attached to the same wrapper at the end.
GameObject* BuildMissionPlayer(World& world) {
  GameObject* player = Object(world, "Player");
  player->tag = "Player";
  auto* health = player->AddComponent<Health>();
  // Both values are set so that the player starts at full health; change them together.
  health->maxHealth = 500;
  health->currentHealth = 500;
  player->AddComponent<PlayerHealth>();
  auto* capsule = player->AddComponent<CapsuleCollider>();
  // A centre at half the height puts the capsule's bottom at 0.9 - 1.8 / 2 = 0, so the player's
  // origin is at its feet and placing it on a ground point needs no offset.
  capsule->radius = 0.4f;
  capsule->height = 1.8f;
  capsule->center = {0.f, 0.9f, 0.f};
  // Trigger zones (the pick-up, the "Dead" holes) notice only colliders with a body.
  auto* body = player->AddComponent<Rigidbody>();
  // Kinematic and without gravity, the body takes no push from the physics simulation, which
  // leaves the player's movement to script.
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
  // Slot 0 is the pistol below, and the dressing step empties the first holster to match. A
  // different starting weapon means changing both places.
  equip->startSlot = 0;
  ShooterWeapon* pistol = Weapon(world, hands, "Pistol", 0);
  pistol->damage = 25;
  ShooterWeapon* rifle = Weapon(world, hands, "Rifle", 1);
  rifle->damage = 12;
  rifle->fireRate = 10;
  rifle->autoFire = true;
  // Capacity and current load are set in one go, so the rifle starts with a full magazine of 30.
  rifle->magazineSize = rifle->ammoInMagazine = 30;
  auto* handler = player->AddComponent<TPS_PlayerHandlerScript>();
  handler->weaponSwitcherManager = equip;
  DressPlayer(world, player, handler);
  auto* animator = player->AddComponent<Animator>();
  animator->SetController("MissionPlayer");
  auto* thrower = player->AddComponent<GrenadeThrower>();
  // Both templates are referred to by name, so these strings must match the names the templates
  // are registered under.
  thrower->grenadeTemplate = TemplateReference(world, "Grenade");
  thrower->explosionEffect = TemplateReference(world, "GrenadeBlast");
  thrower->damage = 150;
  thrower->radius = 6.f;
  thrower->force = 6.f;
  handler->foxModel = BuildMissionPet(world);
  return player;
}

// The model builder fills in `pet` through its argument and returns the renderer of the body,
// which is what the skin handler repaints. The pet is switched off only after all its components
// are in place.
GameObject* BuildMissionPet(World& world) {
  GameObject* pet = nullptr;
  MeshRenderer* body = BuildCompanionModel(world, pet, "Pet", nullptr);
  auto* look = pet->AddComponent<PetLookHandler>();
  look->body = body;
  look->skins = CompanionSkins();
  pet->AddComponent<Animator>()->SetController("Pet");
  pet->SetActive(false);
  return pet;
}

// Expects a player that already carries its health components and a HUD that already holds
// "Counter", "Level" and "Claim", since their results are used directly. `envIndex` is 0-based and
// must not be negative.
GameObject* BuildMissionController(World& world, int envIndex, GameObject* player, GameObject* hud,
                                   GameObject* placement, GameObject* environment) {
  // The death sequence comes out when the player dies: its events hide the HUD and open the failed screen.
  GameObject* dying = Hidden(world, "Dying", nullptr);
  dying->AddComponent<PlayerDyingHandlerScript>();
  auto* sequence = dying->AddComponent<LegacyAnimation>();
  sequence->clips = {"PlayerDeathSequence"};
  sequence->clip = "PlayerDeathSequence";
  sequence->wrapMode = WrapMode::Once;
  auto* health = player->GetComponent<Health>();
  // The three lists run in parallel: the entries at one index make up one call, here SetActive
  // with "true" on the death sequence. Add to all three or the later entries no longer line up.
  health->onDeadTargets.emplace_back(dying);
  health->onDeadOperations.emplace_back("SetActive");
  health->onDeadArguments.emplace_back("true");

  auto* gm = Object(world, "GameManager")->AddComponent<GameManagerScript>();
  for (const std::string& name : EnemyTemplateNames())
    gm->Enemies.emplace_back(TemplateReference(world, name));
  gm->player = player;
  gm->FPSPlayerData = {player};
  gm->playerHandler = player->GetComponent<PlayerHealth>();
  // The list is made just long enough to reach this environment's index. For index 2 it gets three
  // entries: 0 and 1 stay empty and 2 holds the placement.
  gm->levelPlacementHolder.resize(static_cast<size_t>(envIndex) + 1);
  gm->levelPlacementHolder[static_cast<size_t>(envIndex)] = placement;
  gm->headshot = hud->Find("Headshot");
  gm->enemiesCounter = hud->Find("Counter")->GetComponent<Label>();
  gm->levelsCounters = hud->Find("Level")->GetComponent<Label>();
  GameObject* claim = hud->Find("Claim");
  gm->claim_pnl = claim;
  // Collects "Gun0" to "Gun4" in order, so a gun's position in the list equals the number in its
  // name.
  for (int gun = 0; gun < 5; ++gun) gm->guns_sprites.emplace_back(claim->Find("Gun" + std::to_string(gun)));
  gm->weaponPickHolder = hud->Find("PickHolder");
  gm->weaponPickUp = hud->Find("PickHolder/WeaponPickUp");
  gm->parentPopupTransform = hud->Find("Popups");

  // The slow-motion cues find this object later by the path "/TimeManager" and are skipped if it
  // is absent, so it must keep this name, stay at the root and be built before them.
  auto* time = Object(world, "TimeManager")->AddComponent<TimeManagerScript>();
  time->player = player;
  time->isTime = true;

  Object(world, "GameData")->AddComponent<GameDataSpanerScript>()->envObj = environment;
  return &gm->gameObject();
}

}  // namespace tps::build
