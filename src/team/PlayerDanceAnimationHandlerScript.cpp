/*
 * Runs the player's dance and, beside it, the starting weapon and weapon pick-ups. A dance is
 * drawn in advance by SetRandomAnimationState and handed to the animation action, which asks
 * CanDance before playing. DisableIK sets the dance's side effects going: hands freed, music on,
 * pet dancing. CancelDance and ResetButtonStates undo them and draw the next dance. Update watches
 * for the emote press, for movement or fire that ends the dance, and keeps the button's look
 * current.
 */
#include "team/PlayerDanceAnimationHandlerScript.h"

#include <glm/geometric.hpp>

#include "audio/SoundHandlerScript.h"
#include "core/SaveKeys.h"
#include "core/links/PlayerWeaponLink.h"
#include "core/links/WeaponInventoryLink.h"
#include "kit/CharacterMotor.h"
#include "kit/Health.h"
#include "kit/ShooterPlayerController.h"
#include "kit/ShooterWeapon.h"
#include "kit/WeaponEquip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/GenericAnimationAction.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/physics/Collider.h"
#include "platform/reflect/Reflect.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace tps {
namespace {

constexpr const char* kPetDance = "isDance";
constexpr const char* kDanceCancel = "DanceCancel";

// Falls back to a scene search while the shared instance is not set, and may still return null, so
// callers check.
SoundHandlerScript* Sound() {
  if (SoundHandlerScript* sound = SoundHandlerScript::Insatnce.Get()) return sound;
  return FindObjectOfType<SoundHandlerScript>();
}

}  // namespace

TPS_REFLECT(PlayerDanceAnimationHandlerScript, Behaviour) {
  using S = PlayerDanceAnimationHandlerScript;
  type.Field("btnDance", &S::btnDance)
      .Field("btnDanceStates", &S::btnDanceStates)
      .Field("danceBarHolder", &S::danceBarHolder)
      .Field("danceBar", &S::danceBar)
      .Field("barPercentage", &S::barPercentage)
      .Field("btnCanDance", &S::btnCanDance)
      .Field("rejectDance", &S::rejectDance)
      .Field("playerAnimator", &S::playerAnimator)
      .Field("shooterManager", &S::shooterManager)
      .Field("animationsStatsName", &S::animationsStatsName)
      .Field("animationLength", &S::animationLength)
      .Field("selectedDanceSFXID", &S::selectedDanceSFXID)
      .Field("foxAnim", &S::foxAnim)
      .Field("playerHandlerScript", &S::playerHandlerScript)
      .Field("weaponslection", &S::weaponslection)
      .Field("danceAction", &S::danceAction)
      .Operation("DisableIK", &S::DisableIK)
      .Operation("ResetButtonStates", &S::ResetButtonStates)
      .Operation("CancelDance", &S::CancelDance)
      .Operation("OnBtnDanceClick", &S::OnBtnDanceClick)
      .Operation("SetRandomAnimationState", &S::SetRandomAnimationState)
      .Operation("StartDanceMusic", &S::StartDanceMusic)
      .Operation("onenable_gundelay", &S::onenable_gundelay);
}

void PlayerDanceAnimationHandlerScript::Awake() {
  // CanDance refuses on this same condition, so a mismatch is reported once here and then simply
  // keeps the dance from starting.
  if (animationsStatsName.empty() || animationsStatsName.size() != animationLength.size())
    Log::Error(Describe() + ": animationsStatsName (" + std::to_string(animationsStatsName.size()) +
               ") and animationLength (" + std::to_string(animationLength.size()) +
               ") must name the same dances, at least one; the player cannot dance");
  if (const SoundHandlerScript* sound = Sound(); sound && sound->danceSFX.size() < animationsStatsName.size())
    Log::Error(Describe() + ": the sound manager holds " + std::to_string(sound->danceSFX.size()) +
               " dance tracks (danceSFX) for " + std::to_string(animationsStatsName.size()) +
               " dances; the dances past them play no music");
  // The action and the button's look share one rule this way. The callback holds `this`, so the
  // component must outlive the action's use of it.
  if (GenericAnimationAction* action = Action()) action->canPlay = [this] { return CanDance(); };
}

void PlayerDanceAnimationHandlerScript::OnEnable() {
  SetRandomAnimationState();
  // Called by name, so the string must match the registered operation. This happens on every
  // enable, not just the first, so the starting weapon is equipped again each time.
  Invoke("onenable_gundelay", kStartingWeaponDelay);
}

void PlayerDanceAnimationHandlerScript::Update() {
  GenericAnimationAction* action = Action();
  const auto* controller = gameObject().GetComponentInChildren<ShooterPlayerController>(true);
  // The emote key or pad button does what the HUD's dance button does (a second press cancels), where
  // that button is offered (solo missions); a switched-off controller's last actions are old news.
  const Image* button = btnDance.Get();
  // With no button set, the emote press counts as offered.
  const bool offered = !button || button->gameObject().activeInHierarchy();
  if (action && offered && controller && controller->isActiveAndEnabled() &&
      controller->lastActions().emotePressed)
    action->Play();
  if (action && action->isPlaying()) {
    // Walking off or opening fire ends the dance at once.
    if (controller) {
      // A stick push of (0.05, 0.05) has length 0.07 and lets the dance go on; (0.1, 0.1) has 0.14
      // and ends it.
      const ShooterActions& asked = controller->lastActions();
      const ShooterWeapon* weapon = controller->Weapon();
      // Shots are compared only on the weapon that was in hand when the dance began; another
      // weapon's counter says nothing about this dance.
      const bool fired = weapon && weapon == danceWeapon_.Get() && weapon->shotsFired() > danceShots_;
      if (glm::length(asked.move) > 0.1f || asked.fireHeld || asked.firePressed || fired) CancelDance();
    }
    // While the dance plays the button keeps the look DisableIK gave it.
    return;
  }
  ShowButtonLook(CanDance());
}

bool PlayerDanceAnimationHandlerScript::isDancing() const {
  const GenericAnimationAction* action = Action();
  return action && action->isPlaying();
}

// A player lacking one of these components passes that component's test: only a found dead health,
// airborne motor or reloading weapon refuses.
bool PlayerDanceAnimationHandlerScript::CanDance() const {
  if (animationsStatsName.empty() || animationsStatsName.size() != animationLength.size()) return false;
  const GameObject& player = gameObject();
  if (const auto* health = player.GetComponentInChildren<Health>(true); health && health->isDead)
    return false;
  if (const auto* motor = player.GetComponentInChildren<CharacterMotor>(true); motor && !motor->isGrounded())
    return false;
  if (const auto* controller = player.GetComponentInChildren<ShooterPlayerController>(true))
    if (const ShooterWeapon* weapon = controller->Weapon(); weapon && weapon->isReloading()) return false;
  return true;
}

// The scene's reference wins; otherwise the action on this same object is used. Null when there is
// neither.
GenericAnimationAction* PlayerDanceAnimationHandlerScript::Action() const {
  if (GenericAnimationAction* action = danceAction.Get()) return action;
  return gameObject().GetComponent<GenericAnimationAction>();
}

void PlayerDanceAnimationHandlerScript::SetRandomAnimationState() {
  // The shorter list sets the range, so the index below is valid in both even when their sizes
  // differ.
  const int count = static_cast<int>(std::min(animationsStatsName.size(), animationLength.size()));
  if (count > 0) {
    const int a = Random::Range(0, count);
    // The same index later picks the music track, so names, lengths and the sound manager's
    // `danceSFX` must keep one order.
    selectedDanceSFXID = a;
    if (GenericAnimationAction* action = Action())
      action->SetAnimation(animationsStatsName[static_cast<size_t>(a)],
                           animationLength[static_cast<size_t>(a)]);
  }
  // Drawing a dance also silences the music and stills the pet, which is why the methods that end
  // a dance finish by calling this.
  if (SoundHandlerScript* sound = Sound()) sound->SetDanceSFX(false, 0);
  SetPetDancing(false);
}

void PlayerDanceAnimationHandlerScript::DisableIK() {
  // A shot from the weapon in hand, whoever pulls its trigger, ends the dance.
  const auto* controller = gameObject().GetComponentInChildren<ShooterPlayerController>(true);
  ShooterWeapon* weapon = controller ? controller->Weapon() : nullptr;
  danceWeapon_ = weapon;
  // The baseline for Update: if the weapon had fired 12 shots, a count of 13 ends the dance.
  danceShots_ = weapon ? weapon->shotsFired() : 0;
  SetHandsIK(false);
  StartDanceMusic();
  ShowButtonLook(false);
}

void PlayerDanceAnimationHandlerScript::StartDanceMusic() {
  if (SoundHandlerScript* sound = Sound()) sound->SetDanceSFX(true, selectedDanceSFXID);
  SetPetDancing(true);
}

// Ends a dance without the cancel trigger, and offers the button at once; Update corrects its look
// if CanDance says no.
void PlayerDanceAnimationHandlerScript::ResetButtonStates() {
  if (GameObject* can = btnCanDance.Get()) can->SetActive(true);
  if (GameObject* reject = rejectDance.Get()) reject->SetActive(false);
  SetHandsIK(true);
  SetRandomAnimationState();
}

// Breaks a dance off through the animator's trigger. The button is left alone here: Update
// refreshes it once the action no longer plays.
void PlayerDanceAnimationHandlerScript::CancelDance() {
  if (Animator* animator = playerAnimator.Get()) animator->SetTrigger(kDanceCancel);
  SetHandsIK(true);
  SetRandomAnimationState();
}

void PlayerDanceAnimationHandlerScript::SetHandsIK(bool on) {
  if (WeaponEquip* hands = shooterManager.Get()) {
    hands->leftHandIK = on;
    hands->rightHandIK = on;
  }
}

// The pet may be switched off or absent; its animator is then left untouched.
void PlayerDanceAnimationHandlerScript::SetPetDancing(bool dancing) {
  if (Animator* pet = foxAnim.Get(); pet && pet->isActiveAndEnabled()) pet->SetBool(kPetDance, dancing);
}

// Called every frame from Update while no dance plays, so each object is switched only when its
// state differs.
void PlayerDanceAnimationHandlerScript::ShowButtonLook(bool allowed) {
  GameObject* can = btnCanDance.Get();
  GameObject* reject = rejectDance.Get();
  if (can && can->activeSelf() != allowed) can->SetActive(allowed);
  if (reject && reject->activeSelf() == allowed) reject->SetActive(!allowed);
}

// The rules run in the order below and each that holds equips its slot, so the last one decides.
int PlayerDanceAnimationHandlerScript::StartingWeaponSlot(const int (&progress)[4], int dailyRewardGun) {
  auto any = [&](auto holds) {
    for (int value : progress)
      if (holds(value)) return true;
    return false;
  };
  // Stays -1 when no rule holds, which the caller takes as nothing to equip.
  int slot = -1;
  // Each test asks whether at least one of the four values fits. Progress {1, 5, 0, 0} sets slot 1
  // here and slot 5 on the next line, so 5 stands.
  if (any([](int e) { return e < 2; })) slot = 1;
  if (any([](int e) { return e >= 3 && e <= 6; })) slot = 5;
  if (any([](int e) { return e >= 7 && e <= 12; })) slot = 6;
  if (any([](int e) { return e >= 13 && e <= 18; })) slot = 7;
  if (any([](int e) { return e >= 19 && e <= 24; })) slot = 8;
  if (any([](int e) { return e > 24; })) slot = 9;
  // A reward gun of 1 to 3 replaces whatever progress chose: {1, 5, 0, 0} with reward 2 gives slot
  // 12. Other values leave the slot as it is.
  if (dailyRewardGun == 1) slot = 11;
  if (dailyRewardGun == 2) slot = 12;
  if (dailyRewardGun == 3) slot = 10;
  return slot;
}

void PlayerDanceAnimationHandlerScript::onenable_gundelay() {
  SettingsStore& prefs = Prefs();
  int progress[4];
  // The saved keys count environments from 1, the array from 0.
  for (int i = 0; i < 4; ++i) progress[i] = prefs.GetInt(keys::EnvLevels(i + 1));
  const int slot = StartingWeaponSlot(progress, prefs.GetInt(keys::kDailyRewardGun));
  if (slot >= 0) Equip(slot);
}

void PlayerDanceAnimationHandlerScript::Equip(int slot) {
  if (PlayerWeaponLink* player = PlayerWeapons())
    player->EquipedWeaponByID(slot);
  else
    Log::Error(Describe() + ": playerHandlerScript has no player handler; weapon " + std::to_string(slot) +
               " is not equipped");
}

// Null both when the reference is empty and when nothing implementing the link is found there;
// Equip logs either case the same way.
PlayerWeaponLink* PlayerDanceAnimationHandlerScript::PlayerWeapons() const {
  const GameObject* player = playerHandlerScript.Get();
  return player ? FindImplementingIn<PlayerWeaponLink>(*player) : nullptr;
}

WeaponInventoryLink* PlayerDanceAnimationHandlerScript::Inventory() const {
  const GameObject* inventory = weaponslection.Get();
  return inventory ? FindImplementingIn<WeaponInventoryLink>(*inventory) : nullptr;
}

// The tag alone decides the slot; an object with another tag is ignored and stays in the scene.
void PlayerDanceAnimationHandlerScript::OnTriggerEnter(Collider& other) {
  GameObject& object = other.gameObject();
  if (object.CompareTag("Handgun")) {
    PickUp(object, kSlotHandgun, "Handgun");
  } else if (object.CompareTag("Assault")) {
    PickUp(object, kSlotAssaultRifle, "Assault");
  } else if (object.CompareTag("Shotgun")) {
    PickUp(object, kSlotShotgun, "Shotgun");
    // The shotgun is also equipped directly through the player handler, so this step does not
    // depend on the inventory being found.
    Equip(kSlotShotgun);
  }
}

// A pick-up is a gift: the inventory counts its weapon as owned for the rest of the mission before its
// button is pressed, so the press equips it instead of buying it.
void PlayerDanceAnimationHandlerScript::PickUp(GameObject& pickUp, int slot, const char* what) {
  // Switched off first, so the same pick-up cannot be taken again while the rest runs.
  pickUp.SetActive(false);
  Log::Info(std::string(what) + " picked up");
  WeaponInventoryLink* inventory = Inventory();
  if (!inventory) {
    Log::Error(Describe() + ": weaponslection has no in-mission inventory; the " + what +
               " pick-up equips nothing");
    return;
  }
  inventory->TakePickedUpWeapon(slot);
  inventory->OnWeaponClick(slot);
}

}  // namespace tps
