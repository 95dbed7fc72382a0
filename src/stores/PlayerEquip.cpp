/*
 * Hands a weapon ID to the player's wrapper if one is found, and to WeaponEquip only without a
 * wrapper, so one call never equips twice.
 */
#include "stores/PlayerEquip.h"

#include "core/links/PlayerWeaponLink.h"
#include "kit/WeaponEquip.h"
#include "platform/core/World.h"

namespace tps {

void PlayerEquip::Equip(GameObject* player, int weaponID) {
  if (!player) return;
  if (PlayerWeaponLink* wrapper = FindImplementingIn<PlayerWeaponLink>(*player))
    wrapper->EquipedWeaponByID(weaponID);
  else if (WeaponEquip* hands = player->GetComponent<WeaponEquip>())
    hands->EquipedWeaponByID(weaponID);
}

}  // namespace tps
