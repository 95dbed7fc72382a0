#pragma once

namespace tps {

/// The in-mission weapon inventory as the player's pick-ups reach it (implemented by
/// `InGameInventoryHandlerScript`).
class WeaponInventoryLink {
 public:
  /// The inventory's button for slot `weaponID`: equips an owned weapon, buys a locked one.
  virtual void OnWeaponClick(int weaponID) = 0;
  /// Slot `weaponID` was picked up in the level: until the mission ends it counts as owned, so its
  /// button equips it and never charges coins.
  virtual void TakePickedUpWeapon(int weaponID) = 0;

 protected:
  ~WeaponInventoryLink() = default;
};

}  // namespace tps
