#pragma once

namespace tps {

/// The mission's player wrapper as the in-mission shop and inventory reach it (implemented by
/// `TPS_PlayerHandlerScript`), found on the player object they hold with
/// `FindImplementingIn<PlayerWeaponLink>(player)`. Without one they equip through the kit's
/// `WeaponEquip` on that object.
class PlayerWeaponLink {
 public:
  /// Equips in-mission weapon `weaponID` (its place in the player's weapon list).
  virtual void EquipedWeaponByID(int weaponID) = 0;

 protected:
  ~PlayerWeaponLink() = default;
};

}  // namespace tps
