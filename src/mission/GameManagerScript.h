#pragma once
#include <vector>

#include "core/links/MissionControllerLink.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace tps {

class AudioSource;
class Label;
class MMStatsHolder;
class PlayerHealth;
class Slider;
class SoundHandlerScript;

/// The mission controller of every gameplay scene: starts the chosen mode and environment, keeps the
/// kill and headshot scores the result screens pay for, drives the HUD kill counter and the gun-reward
/// panel, and offers the small operations the scene's buttons and events call. Other subsystems reach it
/// through `MissionControllerLink`.
class GameManagerScript : public Behaviour, public MissionControllerLink {
  TPS_TYPE(GameManagerScript)
 public:
  static Ref<GameManagerScript> Instance;

  std::vector<GameObjectRef> Enemies;
  int totalKilledEnemies = 0;
  int totalHeadshot = 0;
  GameObjectRef player;
  std::vector<GameObjectRef> FPSPlayerData;
  Ref<PlayerHealth> playerHandler;
  std::vector<GameObjectRef> levelPlacementHolder;
  std::vector<GameObjectRef> TDMEnvDataHolde;
  GameObjectRef TDMManager;
  std::vector<GameObjectRef> FFAEnvDataHolde;
  GameObjectRef headshot;
  Ref<Label> enemiesCounter;
  int totalInLevelEnemy = 0;
  Ref<SoundHandlerScript> shs;
  Ref<MMStatsHolder> mmStatsHolder;
  Ref<AudioSource> bgSource;
  Ref<AudioSource> sfxSource;
  Ref<Slider> musicSlider;
  Ref<Slider> sfxSlider;
  Ref<Label> levelsCounters;
  GameObjectRef claim_pnl;
  std::vector<GameObjectRef> guns_sprites;
  GameObjectRef weaponPickHolder;
  GameObjectRef weaponPickUp;
  GameObjectRef parentPopupTransform;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  /// "kills/total" on the HUD; at the level total the counter turns green and the gun reward is checked.
  void SetEnemyCounter();
  void TriggerHeadshot();
  void EnablingEnemies();
  void EnemyEnableWithDelay();
  void ToSetFpsController(bool toSet);
  void SwitchToFPSController() override;
  void ResetPlayerFPSPosition(GameObject* playerPos) override;
  void ResetPlayerModelPosition(GameObject* _object, GameObject* toSetPos);
  GameObjectRef GetEnemyWithID(int enemiyID) const override;
  int RollDamage();
  void TriggerFloatingDamage(GameObject* gamObj, int id);
  void TriggerAds(int sceneID) override;
  void gunclaim_fn();
  void SetMusic(Slider* slider);
  void SetSound(Slider* slider);
  void PlayerHealthRefiller() override;
  void RestoreAfterRespawn() override;
  void EnablingWeaponPickUp(GameObject* pos);
  void ToSetTouchSensitivity(float amount);
  void ResumeCameraPath();
  void StopCameraPath();

  int TotalKilledEnemies() const override { return totalKilledEnemies; }
  void CountEnemyKill() override;
  void CountHeadshot() override { totalHeadshot += 1; }

  /// The holder's mode; solo (0) when there is no holder.
  int SelectedMode() const;

 private:
  void StartSoloMission();
  void CheckGunReward();
  static GameObject* CompleteScreen();

  bool completeHeldBack_ = false;
};

}  // namespace tps
