#pragma once

namespace tps {

/// The player handler as other behaviours reach it to put a weapon in the player's hands (implemented
/// by `TPS_PlayerHandlerScript`): the dances, and the in-mission shop and inventory (`PlayerEquip`,
/// which equips through the kit's `WeaponEquip` where the player object has no handler). Found on the
/// player object with `FindImplementingIn<PlayerWeaponLink>(player)`.
class PlayerWeaponLink {
 public:
  /// Equips the weapon of slot `weaponID` and shows the matching weapon models on the body.
  virtual void EquipedWeaponByID(int weaponID) = 0;

 protected:
  ~PlayerWeaponLink() = default;
};

}  // namespace tps
