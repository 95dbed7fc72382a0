/*
 * Runs a mission from its start to the claim of a gun reward. Awake finds the shared helpers and
 * uses the chosen mode, environment and level to activate scene objects and, in solo mode, to set
 * the enemy total; OnEnable draws the first counter from those results, so it must come after. A
 * kill passes through CountEnemyKill to SetEnemyCounter, and reaching the total leads to
 * CheckGunReward. Update and gunclaim_fn share completeHeldBack_ so that the complete screen waits
 * for the claim panel. Other methods place the player, hand out enemy templates and store volumes.
 */
#include "mission/GameManagerScript.h"

#include <array>
#include <sstream>

#include "audio/SoundHandlerScript.h"
#include "core/MMStatsHolder.h"
#include "core/SaveKeys.h"
#include "core/links/Ads.h"
#include "core/links/ScreensManagerLink.h"
#include "kit/PlayerHealth.h"
#include "kit/ThirdPersonCamera.h"
#include "mission/LevelPlacemenetManager.h"
#include "mission/PlayerDyingHandlerScript.h"
#include "mission/PlayerRules.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/reflect/Reflect.h"
#include "platform/store/Prefs.h"
#include "platform/time/Time.h"
#include "platform/ui/CombatTextDisplay.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace tps {

Ref<GameManagerScript> GameManagerScript::Instance;

TPS_REFLECT(GameManagerScript, Behaviour) {
  using G = GameManagerScript;
  type.Field("Enemies", &G::Enemies)
      .Field("totalKilledEnemies", &G::totalKilledEnemies)
      .Field("totalHeadshot", &G::totalHeadshot)
      .Field("player", &G::player)
      .Field("FPSPlayerData", &G::FPSPlayerData)
      .Field("playerHandler", &G::playerHandler)
      .Field("levelPlacementHolder", &G::levelPlacementHolder)
      .Field("TDMEnvDataHolde", &G::TDMEnvDataHolde)
      .Field("TDMManager", &G::TDMManager)
      .Field("FFAEnvDataHolde", &G::FFAEnvDataHolde)
      .Field("headshot", &G::headshot)
      .Field("enemiesCounter", &G::enemiesCounter)
      .Field("totalInLevelEnemy", &G::totalInLevelEnemy)
      .Field("shs", &G::shs)
      .Field("mmStatsHolder", &G::mmStatsHolder)
      .Field("bgSource", &G::bgSource)
      .Field("sfxSource", &G::sfxSource)
      .Field("musicSlider", &G::musicSlider)
      .Field("sfxSlider", &G::sfxSlider)
      .Field("levelsCounters", &G::levelsCounters)
      .Field("claim_pnl", &G::claim_pnl)
      .Field("guns_sprites", &G::guns_sprites)
      .Field("weaponPickHolder", &G::weaponPickHolder)
      .Field("weaponPickUp", &G::weaponPickUp)
      .Field("parentPopupTransform", &G::parentPopupTransform);
  type.Operation("SetEnemyCounter", &G::SetEnemyCounter)
      .Operation("TriggerHeadshot", &G::TriggerHeadshot)
      .Operation("EnablingEnemies", &G::EnablingEnemies)
      .Operation("EnemyEnableWithDelay", &G::EnemyEnableWithDelay)
      .Operation("ToSetFpsController", &G::ToSetFpsController)
      .Operation("SwitchToFPSController", &G::SwitchToFPSController)
      .Operation("ResetPlayerFPSPosition", &G::ResetPlayerFPSPosition)
      .Operation("ResetPlayerModelPosition", &G::ResetPlayerModelPosition)
      .Operation("GetEnemyWithID", &G::GetEnemyWithID)
      .Operation("RollDamage", &G::RollDamage)
      .Operation("TriggerFloatingDamage", &G::TriggerFloatingDamage)
      .Operation("TriggerAds", &G::TriggerAds)
      .Operation("gunclaim_fn", &G::gunclaim_fn)
      .Operation("SetMusic", &G::SetMusic)
      .Operation("SetSound", &G::SetSound)
      .Operation("PlayerHealthRefiller", &G::PlayerHealthRefiller)
      .Operation("EnablingWeaponPickUp", &G::EnablingWeaponPickUp)
      .Operation("ToSetTouchSensitivity", &G::ToSetTouchSensitivity)
      .Operation("ResumeCameraPath", &G::ResumeCameraPath)
      .Operation("StopCameraPath", &G::StopCameraPath);
}

namespace {

// Gives null when no object carries the tag or the object has no AudioSource, so users of the
// result test it first.
AudioSource* TaggedSource(std::string_view tag) {
  GameObject* object = FindWithTag(tag);
  return object ? object->GetComponent<AudioSource>() : nullptr;
}

// Stream formatting drops trailing zeros: 0.5 is logged as "0.5", where std::to_string would write
// "0.500000".
std::string ShortFloat(float value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

// Empty references are skipped, so a list may hold unfilled slots.
void SetAllActive(const std::vector<GameObjectRef>& objects, bool active) {
  for (const GameObjectRef& object : objects)
    if (object) object->SetActive(active);
}

}  // namespace

void GameManagerScript::Awake() {
  PlayerRules::Install();
  // The static instance is preferred, and the scene is searched only when it is not set. Both may
  // fail, so shs is tested before each use.
  shs = SoundHandlerScript::Insatnce ? SoundHandlerScript::Insatnce : FindObjectOfType<SoundHandlerScript>();
  mmStatsHolder = MMStatsHolder::Instance ? MMStatsHolder::Instance : FindObjectOfType<MMStatsHolder>();
  bgSource = TaggedSource("BGSource");
  sfxSource = TaggedSource("SFXSource");
  // Applies the volume that SetMusic saved under the same key, so the player's choice carries over
  // to this mission.
  if (bgSource) bgSource->SetVolume(Prefs().GetFloat(keys::kMusic));

  if (!mmStatsHolder) {
    Log::Error(
        "mission: no MMStatsHolder in the loaded scenes; the mission starts as level 1 of environment 1");
  }
  switch (SelectedMode()) {
    case 0:
      StartSoloMission();
      break;
    case 1: {
      Log::Info("TDM Mode");
      if (TDMManager) TDMManager->SetActive(true);
      int env = mmStatsHolder ? mmStatsHolder->selectedEnvID : 0;
      // An index outside the list or an empty slot activates no environment, but TDMManager is
      // already on by then.
      if (env >= 0 && static_cast<size_t>(env) < TDMEnvDataHolde.size() && TDMEnvDataHolde[env])
        TDMEnvDataHolde[env]->SetActive(true);
      break;
    }
    case 2:
      Log::Info("Free For All Mode");
      break;
    default:
      break;
  }
}

void GameManagerScript::StartSoloMission() {
  Log::Info("Solo Mode");
  // The time scale is global, so it is set back to normal speed whatever value was in force before
  // the mission.
  Time::SetTimeScale(1.f);
  int env = mmStatsHolder ? mmStatsHolder->selectedEnvID : 0;
  int level = mmStatsHolder ? mmStatsHolder->selectedLevelID : 0;
  // After a bad index totalInLevelEnemy keeps the value it had, while the level label at the end
  // is still written.
  if (env < 0 || static_cast<size_t>(env) >= levelPlacementHolder.size() || !levelPlacementHolder[env]) {
    Log::Error("mission: " + gameObject().Path() + " has no levelPlacementHolder for environment index " +
               std::to_string(env) + " (the list holds " + std::to_string(levelPlacementHolder.size()) + ")");
  } else {
    levelPlacementHolder[env]->SetActive(true);
    auto* manager = levelPlacementHolder[env]->GetComponentInChildren<LevelPlacemenetManager>(true);
    // The level is a zero-based index: 4 reads the fifth entry of EnemiesInLevel, and the label
    // below shows "Level : 5". A level beyond the list leaves the total unchanged.
    if (manager && level >= 0 && static_cast<size_t>(level) < manager->EnemiesInLevel.size())
      totalInLevelEnemy = manager->EnemiesInLevel[level];
  }
  if (levelsCounters) levelsCounters->text = "Level : " + std::to_string(level + 1);
}

void GameManagerScript::OnEnable() {
  // The first manager enabled keeps the slot; a later one does not replace it while the reference
  // is still valid.
  if (!Instance) Instance = this;
  if (shs) shs->TriggerGameplay(0);
  SetEnemyCounter();
}

void GameManagerScript::Update() {
  // The claim panel is seen before the mission-complete screen.
  if (claim_pnl && claim_pnl->activeInHierarchy()) {
    // Checked every frame, because the complete screen can be opened by other code at any time
    // while the panel is up. The flag is set only when a visible screen was really hidden, which
    // is what gunclaim_fn needs to know.
    if (GameObject* complete = CompleteScreen(); complete && complete->activeSelf()) {
      complete->SetActive(false);
      completeHeldBack_ = true;
    }
  }
}

int GameManagerScript::SelectedMode() const {
  // Without a stats holder the mode is 0, so Awake takes the solo branch.
  return mmStatsHolder ? mmStatsHolder->selectedMode : 0;
}

void GameManagerScript::SetEnemyCounter() {
  Animator* counterAnimator =
      enemiesCounter ? enemiesCounter->gameObject().GetComponent<Animator>() : nullptr;
  if (enemiesCounter)
    enemiesCounter->text = std::to_string(totalKilledEnemies) + "/" + std::to_string(totalInLevelEnemy);
  // Equality means the level is cleared. At 3 of 5 kills the text reads "3/5" and the "isAdd"
  // animation is triggered; at 5 of 5 the animator is switched off, the text turns green and the
  // reward is checked.
  if (totalKilledEnemies != totalInLevelEnemy) {
    if (counterAnimator) counterAnimator->SetTrigger("isAdd");
    return;
  }
  if (counterAnimator) counterAnimator->SetEnabled(false);
  if (enemiesCounter) enemiesCounter->color = Color{0.f, 1.f, 0.f, 1.f};
  CheckGunReward();
}

void GameManagerScript::CheckGunReward() {
  // A team match counts as cleared at 0/0 when it starts; the reward belongs to solo levels only.
  if (SelectedMode() != 0 || totalInLevelEnemy <= 0) return;
  // A position in this array is also the index into guns_sprites, so both must keep the same
  // order. The saved values are compared for equality: a 6 in any of the four environments selects
  // picture 1, while a 7 selects none. The loop goes on after a match, so values of 2 and 12 in
  // two environments show pictures 0 and 2 together.
  constexpr std::array<int, 5> kThresholds{2, 6, 12, 18, 24};
  for (size_t picture = 0; picture < kThresholds.size(); ++picture) {
    bool reached = false;
    for (int env = 1; env <= 4; ++env)
      reached = reached || Prefs().GetInt(keys::EnvLevels(env)) == kThresholds[picture];
    if (!reached) continue;
    if (claim_pnl) claim_pnl->SetActive(true);
    if (picture < guns_sprites.size() && guns_sprites[picture]) guns_sprites[picture]->SetActive(true);
  }
}

void GameManagerScript::TriggerHeadshot() {
  // While the headshot object is still showing from an earlier hit, another headshot is neither
  // counted nor announced. Mode 1, the team match, skips them altogether.
  if ((headshot && headshot->activeSelf()) || SelectedMode() == 1) return;
  totalHeadshot += 1;
  if (headshot) headshot->SetActive(true);
  if (shs) shs->TriggerHeadShotSFX();
}

void GameManagerScript::EnablingEnemies() {
  // The call is delayed by half a second and made by name, so renaming EnemyEnableWithDelay means
  // changing this string too.
  Invoke("EnemyEnableWithDelay", 0.5);
}

void GameManagerScript::EnemyEnableWithDelay() {
  GameObject* container = FindWithTag("EnemyContainer");
  // Only the first child is activated. The empty check must come first, since front() on an empty
  // container is undefined behaviour.
  if (container && !container->children().empty()) container->children().front()->SetActive(true);
}

void GameManagerScript::ToSetFpsController(bool toSet) {
  SetAllActive(FPSPlayerData, toSet);
}

void GameManagerScript::SwitchToFPSController() {
  ToSetFpsController(true);
}

void GameManagerScript::ResetPlayerFPSPosition(GameObject* playerPos) {
  if (!player) return;
  ResetPlayerModelPosition(player.Get(), playerPos);
  // The camera took its yaw from the player when it started, before the level placed the player.
  ThirdPersonCamera* view = FindObjectOfType<ThirdPersonCamera>();
  // Only a camera that follows this player is turned. The player has already been placed above, so
  // the heading read here is the new one.
  if (playerPos && view && view->target == player) {
    view->LookBehind(player->transform.Heading());
  }
}

void GameManagerScript::ResetPlayerModelPosition(GameObject* _object, GameObject* toSetPos) {
  // With either object missing nothing moves, so the model never takes a rotation without the
  // matching position.
  if (!_object || !toSetPos) return;
  _object->transform.SetRotation(toSetPos->transform.Rotation());
  _object->transform.SetPosition(toSetPos->transform.Position());
}

// An id is a position in Enemies, so the list must follow the numbers of
// EnemySpawner::FlaggedType: 0 pistol, 1 shotgun, 2 assault, 3 boss, 4 rifle. An id outside the
// list is logged and gives an empty reference, which a spawner handles as having no template.
GameObjectRef GameManagerScript::GetEnemyWithID(int enemiyID) const {
  if (enemiyID < 0 || static_cast<size_t>(enemiyID) >= Enemies.size()) {
    Log::Error("mission: " + gameObject().Path() + " has no enemy template " + std::to_string(enemiyID) +
               " (Enemies holds " + std::to_string(Enemies.size()) + ")");
    return {};
  }
  return Enemies[enemiyID];
}

int GameManagerScript::RollDamage() {
  // The upper bound is excluded, so the result is 13 to 20.
  return Random::Range(13, 21);
}

void GameManagerScript::TriggerFloatingDamage(GameObject* gamObj, int id) {
  // The number is only displayed; no health changes here. An id of 1 shows it as a critical hit
  // and 0 as a normal one, while other ids show nothing.
  int number = RollDamage();
  if (!gamObj || (id != 0 && id != 1)) return;
  CombatTextType textType = id == 1 ? CombatTextType::CriticalHit : CombatTextType::Hit;
  if (CombatTextDisplay* popups = FindObjectImplementing<CombatTextDisplay>())
    popups->ShowCombatTextUnder(gamObj, textType, number, parentPopupTransform.Get());
}

void GameManagerScript::TriggerAds(int sceneID) {
  Ads::ShowInterstitial(sceneID);
}

void GameManagerScript::CountEnemyKill() {
  // The count must go up before the refresh, which compares it with the level's total and may open
  // the claim panel.
  totalKilledEnemies += 1;
  SetEnemyCounter();
}

GameObject* GameManagerScript::CompleteScreen() {
  ScreensManagerLink* screens = FindObjectImplementing<ScreensManagerLink>();
  // Null when no screens manager is found, so both Update and gunclaim_fn test the result.
  return screens ? screens->ScreenObject(MissionScreen::MissionComplete) : nullptr;
}

void GameManagerScript::gunclaim_fn() {
  if (shs) shs->BtnClickSFX(2);
  // The panel is hidden before the complete screen returns; if it stayed up, the next Update would
  // hide that screen again.
  if (claim_pnl) claim_pnl->SetActive(false);
  // Only a complete screen the panel held back: a claim before the win (or on a level that is not won
  // by kills) lets the screen come when the level is won.
  if (!completeHeldBack_) return;
  // Cleared so that a second claim does not reopen the screen without Update having held it back
  // again.
  completeHeldBack_ = false;
  if (GameObject* complete = CompleteScreen()) complete->SetActive(true);
}

void GameManagerScript::SetMusic(Slider* slider) {
  if (!slider) return;
  float value = slider->value();
  Log::Info("Slider Value " + ShortFloat(value));
  // Saved as well as applied: the source changes at once, and Awake reads the stored value when
  // the next mission starts.
  Prefs().SetFloat(keys::kMusic, value);
  if (bgSource) bgSource->SetVolume(value);
}

void GameManagerScript::SetSound(Slider* slider) {
  if (!slider) return;
  float value = slider->value();
  Log::Info("Slider Value " + ShortFloat(value));
  Prefs().SetFloat(keys::kSound, value);
  // The value goes both to the tagged source and to the sound handler; if one is missing, the
  // other still gets it.
  if (sfxSource) sfxSource->SetVolume(value);
  if (shs) shs->ApplyEffectsVolume(value);
}

void GameManagerScript::PlayerHealthRefiller() {
  if (playerHandler) playerHandler->RefillPlayerHealth();
}

void GameManagerScript::RestoreAfterRespawn() {
  // Switches off the object that carries PlayerDyingHandlerScript, then clears the animator's
  // "isDead" flag so that the model can leave its death state. Without a player only the first
  // step is done.
  if (auto* dying = FindObjectOfType<PlayerDyingHandlerScript>(true)) dying->gameObject().SetActive(false);
  if (!player) return;
  if (Animator* animator = player->GetComponentInChildren<Animator>(true)) animator->SetBool("isDead", false);
}

void GameManagerScript::EnablingWeaponPickUp(GameObject* pos) {
  Log::Info("In Pickup!");
  // A pickup that is already showing is not moved, so requests are ignored until it has been
  // switched off.
  if (!weaponPickUp || weaponPickUp->activeSelf()) return;
  // The holder is moved before the pickup is activated, so the pickup does not show at its former
  // place first. Without a position it appears where the holder already stands.
  if (weaponPickHolder && pos) weaponPickHolder->transform.SetPosition(pos->transform.Position());
  weaponPickUp->SetActive(true);
}

void GameManagerScript::ToSetTouchSensitivity(float) {}

void GameManagerScript::ResumeCameraPath() {}

void GameManagerScript::StopCameraPath() {
  Log::Info("Resuming Aim");
}

}  // namespace tps
