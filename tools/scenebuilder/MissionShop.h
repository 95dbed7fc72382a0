#pragma once
// The weapon shop and the weapon inventory of the mission HUD.
#include "platform/core/World.h"

namespace tps::build {

/// Under `hud`: "ShopButton" and the shop "Shop" (`InGAmeWeaponSelectionHandler`, off until opened)
/// with one category screen per category of data/shop.json, a button per weapon with its lock and
/// price, Back and Next, the title and coin labels, Exit, AdOn and the low-balance panel; "Icons" with
/// the equipped-weapon pictures; "InventoryButton" and the sliding inventory "InventoryPanel"
/// (`InGameINventoryHandler` and `InGameInventoryHandlerScript`) with the kit's first three slots.
/// Gives the player's hands a weapon for every in-mission id the shop sells, so that an equip changes
/// the weapon in hand.
void BuildMissionShop(World& world, GameObject* hud, GameObject* player);

}  // namespace tps::build
