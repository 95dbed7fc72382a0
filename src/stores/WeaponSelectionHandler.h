#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "stores/StoreCoins.h"

namespace tps {

class Button;
class Image;
class Label;
class NavMeshAgent;
class SoundHandlerScript;

/// The list weapon store: ten weapon models browsed with Next and Back, four bars, name and
/// description, buy and equip, a fire preview, and a button that reloads the menu.
class WeaponSelectionHandler : public Behaviour {
  TPS_TYPE(WeaponSelectionHandler)
 public:
  /// Weapons of the shared weapon table in browsing order; when given, the names, descriptions, prices,
  /// keys, in-mission ids and bars below are taken from the table when the store is created.
  std::vector<int> catalogWeaponIDs;
  std::vector<GameObjectRef> weaponModels;
  std::vector<float> weaponPower;
  std::vector<float> weaponDamage;
  std::vector<float> weaponRange;
  std::vector<float> weaponGrip;
  Ref<Image> powerBar;
  Ref<Image> damageBar;
  Ref<Image> rangeBar;
  Ref<Image> gripBar;
  std::vector<int> weaponsAmountInGame;
  std::vector<std::string> weaponsTag;
  std::vector<int> weaponInGameWeaponID;
  std::vector<std::string> weaponsName;
  std::vector<std::string> weaponsInfo;
  Ref<Label> weaponName;
  Ref<Label> weaponInfo;
  Ref<Label> weaponInGameAmountTM;
  std::vector<GameObjectRef> lockedData;
  std::vector<GameObjectRef> unlockData;
  GameObjectRef btnBuyInGame;
  Ref<Button> btnNext;
  Ref<Button> btnBack;
  Ref<Label> coinsCounter;
  Ref<Label> dialogueNotEnoughCash;
  GameObjectRef loadingScreen;
  Ref<NavMeshAgent> mmPlayer;
  std::vector<GameObjectRef> objToDisable;
  int selectedWeaponID = 0;
  Ref<SoundHandlerScript> shs;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnBtnNextClick();
  void OnBtnBackClick();
  void EnableWeaponByID(int id);
  void BtnOnBuyClick();
  void BtnOnEquipClick();
  void UpdatingState(std::string weaponTag);
  void WeaponFireTesterClick();
  Routine MMSceneTrigger();
  void TriggerBtnAdOnCoin();
  void TriggerBtnBackSFX();
  void TriggerBtnEquipedSFX();

 private:
  void FillFromCatalog();
  int LastWeapon() const;
  void UpdateBrowseButtons();
  BarFiller bars_;
};

}  // namespace tps
