#pragma once
#include <string>
#include <vector>

#include "core/links/WeaponInventoryLink.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace tps {

class Label;

/// The in-mission weapon inventory: one button per weapon slot of the player's kit. An owned weapon is
/// equipped at once through the player handler; a locked one is bought for its price. Walking over a
/// weapon pick-up presses the same button, after marking its weapon as picked up: a picked-up weapon
/// counts as owned until the mission ends, so a pick-up never charges coins.
class InGameInventoryHandlerScript : public Behaviour, public WeaponInventoryLink {
  TPS_TYPE(InGameInventoryHandlerScript)
 public:
  std::vector<std::string> weaponTags;
  std::vector<int> inGameAmount;
  std::vector<Ref<Label>> inAppAmountTM;
  std::vector<GameObjectRef> weaponsLock;
  /// The mission's player handler (or anything answering EquipedWeaponByID).
  GameObjectRef playerHandlerScript;
  Ref<Label> countTM;
  GameObjectRef dontCash;
  int tempWeaponID = 0;
  /// Slots picked up in this mission.
  std::vector<int> pickedUpWeapons;

  void OnEnable() override;

  void OnWeaponClick(int weaponID) override;
  void TakePickedUpWeapon(int weaponID) override;
  /// Owned in the saved progress, or picked up in this mission.
  bool CanEquip(int weaponID) const;
  void SetWeaponStat();
  void UnlockInGameWeapon() {}
};

}  // namespace tps
