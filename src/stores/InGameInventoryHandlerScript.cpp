/*
 * Handles a press on a weapon slot: a slot that can be equipped goes to the player and closes the
 * inventory, while a locked one is paid for and the inventory stays open. The press and the lock
 * display both ask CanEquip, which joins saved ownership with the slots picked up in this mission.
 * For a pick-up, TakePickedUpWeapon has to run before OnWeaponClick, or the press would be treated
 * as a purchase.
 */
#include "stores/InGameInventoryHandlerScript.h"

#include <algorithm>

#include "core/CoinCounter.h"
#include "core/MMStatsHolder.h"
#include "core/SaveKeys.h"
#include "platform/reflect/Reflect.h"
#include "platform/store/Prefs.h"
#include "stores/PlayerEquip.h"
#include "stores/StoreCoins.h"
#include "stores/StoreLists.h"

namespace tps {

using namespace stores;

TPS_REFLECT(InGameInventoryHandlerScript, Behaviour) {
  using S = InGameInventoryHandlerScript;
  type.Field("weaponTags", &S::weaponTags);
  type.Field("inGameAmount", &S::inGameAmount);
  type.Field("inAppAmountTM", &S::inAppAmountTM);
  type.Field("weaponsLock", &S::weaponsLock);
  type.Field("playerHandlerScript", &S::playerHandlerScript);
  type.Field("countTM", &S::countTM);
  type.Field("dontCash", &S::dontCash);
  type.Field("tempWeaponID", &S::tempWeaponID);
  type.Field("pickedUpWeapons", &S::pickedUpWeapons);
  type.Operation("OnWeaponClick", &S::OnWeaponClick);
  type.Operation("TakePickedUpWeapon", &S::TakePickedUpWeapon);
  type.Operation("SetWeaponStat", &S::SetWeaponStat);
  type.Operation("UnlockInGameWeapon", &S::UnlockInGameWeapon);
}

void InGameInventoryHandlerScript::OnEnable() {
  SetWeaponStat();
  SetText(countTM, std::to_string(StoreCoins::Balance()));
}

void InGameInventoryHandlerScript::OnWeaponClick(int weaponID) {
  SetActive(dontCash, false);
  const std::string* key = Item(weaponTags, weaponID);
  if (!key) return;
  if (CanEquip(weaponID)) {
    PlayerEquip::Equip(playerHandlerScript.Get(), weaponID);
    gameObject().SetActive(false);
    return;
  }
  tempWeaponID = weaponID;
  // With 500 coins and a price of 200, 300 is stored; a slot with no price entry costs 0.
  int price = ItemOr(inGameAmount, weaponID, 0);
  if (StoreCoins::Balance() < price) {
    SetActive(dontCash, true);
    return;
  }
  // Paid from the stored balance, as in every other store; the wallet counts the label down.
  Prefs().SetInt(keys::kHaveCoins, StoreCoins::Balance() - price);
  if (MMStatsHolder* holder = MMStatsHolder::Instance.Get())
    holder->ReductAmountM(price, countTM);
  else if (gameObject().activeInHierarchy())
    StartRoutine(CoinCounter::Count(price, countTM, CoinCounter::Direction::Down, nullptr));
  // Ownership is stored before the refresh because SetWeaponStat reads it back to hide the lock.
  // Equipping the bought weapon takes a second press.
  Prefs().SetInt(*key, 1);
  SetWeaponStat();
}

void InGameInventoryHandlerScript::TakePickedUpWeapon(int weaponID) {
  // A slot that is owned or already listed is not added, so repeated pick-ups do not grow the
  // list.
  if (!CanEquip(weaponID)) pickedUpWeapons.push_back(weaponID);
  SetWeaponStat();
}

bool InGameInventoryHandlerScript::CanEquip(int weaponID) const {
  if (std::find(pickedUpWeapons.begin(), pickedUpWeapons.end(), weaponID) != pickedUpWeapons.end())
    return true;
  const std::string* key = Item(weaponTags, weaponID);
  return key && StoreCoins::Owns(*key);
}

// Locks are switched off here but never on, so a locked slot relies on its lock being active
// already.
void InGameInventoryHandlerScript::SetWeaponStat() {
  for (int i = 0; i < static_cast<int>(weaponTags.size()); ++i) {
    if (CanEquip(i))
      SetActiveAt(weaponsLock, i, false);
    else if (const Ref<Label>* label = Item(inAppAmountTM, i))
      SetText(*label, std::to_string(ItemOr(inGameAmount, i, 0)));
  }
}

}  // namespace tps
