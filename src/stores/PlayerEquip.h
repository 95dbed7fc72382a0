#pragma once

namespace tps {

class GameObject;

/// Equips a weapon on the player object a store holds: through its player wrapper (`PlayerWeaponLink`)
/// in a mission, or straight through the kit's `WeaponEquip` on it where there is no wrapper.
class PlayerEquip {
 public:
  /// Nothing happens for a none player or one that can hold no weapon.
  static void Equip(GameObject* player, int weaponID);
};

}  // namespace tps
