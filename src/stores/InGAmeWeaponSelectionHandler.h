#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace tps {

class Button;
class InGameINventoryHandler;
class Label;
class SoundHandlerScript;

/// The in-mission weapon shop: six category screens with a button per weapon. The game is paused while
/// it is open. An owned weapon is equipped with one press, which closes the shop; a locked one is bought
/// with one press and the shop stays open.
class InGAmeWeaponSelectionHandler : public Behaviour {
  TPS_TYPE(InGAmeWeaponSelectionHandler)
 public:
  static constexpr int kCategories = 6;

  std::vector<std::string> pistolsTag, riflesTag, smgsTag, shotgunsTag, snipersTag, rpgsTag;
  std::vector<Ref<Button>> btnPistols, btnRifles, btnSMG, btnShotguns, btnSnipers, btnRPG;
  std::vector<GameObjectRef> pistolsLock, riflesLock, SMGLock, shotgunLock, sniperLock, rpgLock;
  std::vector<int> pistolsAmount, riflesAmount, smgsAmount, shotgunsAmount, snipersAmount, rpgAmount;
  std::vector<int> pistolInGameID, rifleInGameID, smgInGameID, shotgunInGameID, sniperInGameID, rpgInGameID;
  std::vector<GameObjectRef> pistolsSprites, riflesSprites, smgSprites, shotgunSprites, snipersSprites,
      rpgsSprites;
  std::vector<GameObjectRef> weaponScreens;
  std::vector<std::string> listNames;
  Ref<Label> listNameTM;
  int currentListID = 0;
  Ref<Label> coinsTM;
  Ref<SoundHandlerScript> shs;
  GameObjectRef NotEnoughCashScreen;
  GameObjectRef btnExit;
  GameObjectRef btnNotEnoughCashBAck;
  GameObjectRef btnAdOn;
  Ref<InGameINventoryHandler> pistolHandler;
  /// The player whose hands an equip in the shop changes (anything answering EquipedWeaponByID);
  /// none leaves the hands to the mission.
  GameObjectRef playerHandler;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void EquipPistolWeapon(int weaponID);
  void EquipRifleWeapon(int weaponID);
  void EquipSMGWeapon(int weaponID);
  void EquipShotgunWeapon(int weaponID);
  void EquipSniperWeapon(int weaponID);
  void EquipRPGWeapon(int weaponID);
  void BtnOnNextClick();
  void BtnOnBackClick();
  void TriggerScreen(int screenID);
  void DisableAllScreens();
  void SettingWeaponStatus(std::vector<std::string> gunsTag, std::vector<Ref<Button>> btns,
                           std::vector<GameObjectRef> gunsLock);
  void SetSelectedWeaponIcon(std::vector<GameObjectRef> spriteArr, int weaponID);
  Routine ReductCash(int amount);

 private:
  struct Category {
    std::vector<std::string>& tags;
    std::vector<Ref<Button>>& buttons;
    std::vector<GameObjectRef>& locks;
    std::vector<int>& amounts;
    std::vector<int>& ids;
    std::vector<GameObjectRef>& icons;
  };
  Category CategoryAt(int index);
  void FillFromCatalog();
  void Equip(int category, int weaponID);
  void CompleteTutorial();
};

}  // namespace tps
