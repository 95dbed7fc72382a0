#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "stores/StoreCoins.h"

namespace tps {

class Animator;
class Button;
class Image;
class Label;
class WeaponEquip;

/// The weapon store on the menu character: five weapon buttons; the chosen weapon goes into the
/// character's hands, the camera moves to it and three bars fill; a locked weapon shows its price and a
/// buy button.
class TPSMMWeaponHandlerScript : public Behaviour {
  TPS_TYPE(TPSMMWeaponHandlerScript)
 public:
  /// Weapons of the shared weapon table, in button order; when given, the keys, prices and bars below
  /// are taken from the table when the store is created.
  std::vector<int> catalogWeaponIDs;
  std::vector<std::string> weaponTags;
  std::vector<int> inGameAmount;
  std::vector<float> damage;
  std::vector<float> grip;
  std::vector<float> fireRate;
  std::vector<Ref<Image>> specialitiesFiller;
  std::vector<Ref<Label>> specTM;
  std::vector<std::string> specNames;
  std::vector<GameObjectRef> highLighter;
  std::vector<Ref<Button>> btnWeaponSelection;
  std::vector<GameObjectRef> weaponHolder;
  GameObjectRef buyingHolder;
  GameObjectRef nextWeaponHolder;
  GameObjectRef isLocked;
  std::vector<Ref<Label>> buyingTM;
  GameObjectRef notEnoughCashPanel;
  Ref<Label> coinsCounter;
  Ref<Label> tag;
  std::string tagName;
  Ref<WeaponEquip> playerWeaponHandler;
  Ref<Animator> playerLookCam;
  Ref<Animator> mmPlayercameraAnim;
  int selectedWeaponID = 0;
  int selectedWeapon = 10;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnEquipedWeaponByID(int weaponID);
  void btnOnInGameBuy();
  void DisablingNotEnoughCashPanel();
  void ToSetWeaponSelectionButtonInteraction(bool toSet);
  void CanClickOnOtherWeapon();
  void ToSetWeaponHolders();
  void PlayerLookCamAnim(int weaponID_);
  void UnEquipedWeapon(int weaponID);
  void BtnNextPanel() {}

 private:
  void FillFromCatalog();
  BarFiller bars_;
};

}  // namespace tps
