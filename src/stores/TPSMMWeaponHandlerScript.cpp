/*
 * Drives the weapon store in which a button press puts a weapon in the menu character's hands.
 * Everything goes through OnEquipedWeaponByID: it moves the highlight and camera, equips the
 * weapon, shows the buy or next holder and fills the bars, while the stowed weapons on the body
 * follow a moment later through ToSetWeaponHolders. The parallel lists, the buttons and the view
 * table share one index, kept in selectedWeaponID. Buying records the ownership key and then runs
 * the same path again, and closing puts the character back into a fixed pose.
 */
#include "stores/TPSMMWeaponHandlerScript.h"

#include "audio/SoundHandlerScript.h"
#include "core/links/Ads.h"
#include "kit/WeaponCatalog.h"
#include "kit/WeaponEquip.h"
#include "platform/animation/Animator.h"
#include "platform/device/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "stores/StoreLists.h"

namespace tps {

using namespace stores;

TPS_REFLECT(TPSMMWeaponHandlerScript, Behaviour) {
  using S = TPSMMWeaponHandlerScript;
  type.Field("catalogWeaponIDs", &S::catalogWeaponIDs);
  type.Field("weaponTags", &S::weaponTags);
  type.Field("inGameAmount", &S::inGameAmount);
  type.Field("damage", &S::damage);
  type.Field("grip", &S::grip);
  type.Field("fireRate", &S::fireRate);
  type.Field("specialitiesFiller", &S::specialitiesFiller);
  type.Field("specTM", &S::specTM);
  type.Field("specNames", &S::specNames);
  type.Field("highLighter", &S::highLighter);
  type.Field("btnWeaponSelection", &S::btnWeaponSelection);
  type.Field("weaponHolder", &S::weaponHolder);
  type.Field("buyingHolder", &S::buyingHolder);
  type.Field("nextWeaponHolder", &S::nextWeaponHolder);
  type.Field("isLocked", &S::isLocked);
  type.Field("buyingTM", &S::buyingTM);
  type.Field("notEnoughCashPanel", &S::notEnoughCashPanel);
  type.Field("coinsCounter", &S::coinsCounter);
  type.Field("tag", &S::tag);
  type.Field("tagName", &S::tagName);
  type.Field("playerWeaponHandler", &S::playerWeaponHandler);
  type.Field("playerLookCam", &S::playerLookCam);
  type.Field("mmPlayercameraAnim", &S::mmPlayercameraAnim);
  type.Field("selectedWeaponID", &S::selectedWeaponID);
  type.Field("selectedWeapon", &S::selectedWeapon);
  type.Operation("OnEquipedWeaponByID", &S::OnEquipedWeaponByID);
  type.Operation("btnOnInGameBuy", &S::btnOnInGameBuy);
  type.Operation("DisablingNotEnoughCashPanel", &S::DisablingNotEnoughCashPanel);
  type.Operation("ToSetWeaponSelectionButtonInteraction", &S::ToSetWeaponSelectionButtonInteraction);
  type.Operation("CanClickOnOtherWeapon", &S::CanClickOnOtherWeapon);
  type.Operation("ToSetWeaponHolders", &S::ToSetWeaponHolders);
  type.Operation("PlayerLookCamAnim", &S::PlayerLookCamAnim);
  type.Operation("UnEquipedWeapon", &S::UnEquipedWeapon);
  type.Operation("BtnNextPanel", &S::BtnNextPanel);
}

namespace {

// Per weapon button: the camera rig's "weaponEquipAnimID" and the stowed holder hidden while the
// weapon is in hand (-1: none).
struct WeaponView {
  int camera;
  int hiddenHolder;
};
// The row is the weapon index. Weapon 2 sets camera 6 and hides holder 2; weapons 1 and 3 share
// camera 2 and holder 1; weapon 4 hides no holder. A further weapon button needs a row here, or it
// gets no camera move and hides nothing.
constexpr WeaponView kViews[] = {{1, 0}, {2, 1}, {6, 2}, {2, 1}, {3, -1}};

// Gives null for an index outside the table, which the callers take as leaving the view alone.
const WeaponView* ViewOf(int weaponID) {
  if (weaponID < 0 || weaponID >= static_cast<int>(std::size(kViews))) return nullptr;
  return &kViews[weaponID];
}

}  // namespace

void TPSMMWeaponHandlerScript::Awake() {
  FillFromCatalog();
}

// Without catalogue IDs the scene's own lists stay untouched. Otherwise all five are cleared
// first, so that the table's values replace those of the scene instead of following them, and are
// then pushed together to keep one index per weapon.
void TPSMMWeaponHandlerScript::FillFromCatalog() {
  if (catalogWeaponIDs.empty()) return;
  weaponTags.clear();
  inGameAmount.clear();
  damage.clear();
  grip.clear();
  fireRate.clear();
  for (int id : catalogWeaponIDs) {
    const WeaponData* w = WeaponCatalog::Shared().FindById(id);
    if (!w) {
      Log::Error("TPSMMWeaponHandlerScript: weapon " + std::to_string(id) +
                 " of catalogWeaponIDs is not in data/weapons.json");
      continue;
    }
    weaponTags.push_back(w->ownershipKey);
    inGameAmount.push_back(w->price);
    damage.push_back(w->bars.damage);
    grip.push_back(w->bars.grip);
    fireRate.push_back(w->bars.fireRate);
  }
}

// Each opening starts at weapon 0, whatever was shown before; unlike the companion panel, no saved
// choice is read.
void TPSMMWeaponHandlerScript::OnEnable() {
  OnEquipedWeaponByID(0);
  SetText(tag, tagName);
  for (int i = 0; i < 3; ++i)
    if (const Ref<Label>* label = Item(specTM, i)) SetText(*label, ItemOr(specNames, i, std::string()));
  Ads::StoreAnalytic("On Weapon Selection Click");
}

void TPSMMWeaponHandlerScript::OnDisable() {
  // A holder swap still due would undo the closing pose.
  CancelInvoke("ToSetWeaponHolders");
  if (mmPlayercameraAnim) mmPlayercameraAnim->SetInteger("weaponEquipAnimID", 0);
  // Leaves weapon 1 in hand, holder 1 hidden and holder 0 shown, so the same weapon is not seen
  // both in hand and stowed.
  UnEquipedWeapon(1);
  SetActive(nextWeaponHolder, false);
  SetActive(buyingHolder, false);
  SetActive(isLocked, false);
}

// Has no check for the weapon already shown, and btnOnInGameBuy relies on that to redraw the
// holders after a purchase. It also hides a cash warning left over from the weapon before.
void TPSMMWeaponHandlerScript::OnEquipedWeaponByID(int weaponID) {
  SetActive(notEnoughCashPanel, false);
  SetAllActive(highLighter, false);
  PlayerLookCamAnim(weaponID);
  SetActiveAt(highLighter, weaponID, true);
  // Must be set before the delayed ToSetWeaponHolders runs, since that takes no argument and reads
  // this field.
  selectedWeaponID = weaponID;
  if (playerWeaponHandler) playerWeaponHandler->EquipedWeaponByID(weaponID);
  // The stowed weapons change 0.7 after the equip. The index is read when the call runs, so after
  // quick clicks on 1 and then 4 the holders end up matching weapon 4. Invoke finds the method by
  // this string, as does the CancelInvoke in OnDisable.
  Invoke("ToSetWeaponHolders", 0.7);
  if (StoreCoins::Owns(ItemOr(weaponTags, weaponID, std::string()))) {
    SetActive(buyingHolder, false);
    SetActive(nextWeaponHolder, true);
    // An owned weapon is never shown as locked (the armoury shows the same weapon as owned).
    SetActive(isLocked, false);
  } else {
    SetActive(buyingHolder, true);
    SetActive(nextWeaponHolder, false);
    SetActive(isLocked, true);
    // The price goes to the second label of buyingTM; a shorter list simply shows no price.
    if (const Ref<Label>* price = Item(buyingTM, 1))
      SetText(*price, std::to_string(ItemOr(inGameAmount, weaponID, 0)));
  }
  if (SoundHandlerScript::Insatnce) SoundHandlerScript::Insatnce->TriggerChangeSFX(1);
  // The order has to match specialitiesFiller: bar 0 is damage, bar 1 grip, bar 2 fire rate. A
  // missing value fills as 0.
  const std::vector<float>* values[] = {&damage, &grip, &fireRate};
  for (int i = 0; i < 3; ++i)
    if (const Ref<Image>* bar = Item(specialitiesFiller, i))
      bars_.Fill(*this, *bar, ItemOr(*values[i], weaponID, 0.f));
}

void TPSMMWeaponHandlerScript::btnOnInGameBuy() {
  const std::string key = ItemOr(weaponTags, selectedWeaponID, std::string());
  // Stops a weapon without a key, or one already owned, before any coins are touched.
  if (key.empty() || StoreCoins::Owns(key)) return;
  int price = ItemOr(inGameAmount, selectedWeaponID, 0);
  // Only a balance below the price is refused, so having exactly the price buys the weapon.
  if (StoreCoins::Balance() < price) {
    SetActive(notEnoughCashPanel, true);
    Invoke("DisablingNotEnoughCashPanel", 2.5);
    return;
  }
  StartRoutine(StoreCoins::Purchase(price, coinsCounter, nullptr));
  // Written before the call below, which checks ownership of this key and swaps the buy holder for
  // the next holder.
  Prefs().SetInt(key, 1);
  OnEquipedWeaponByID(selectedWeaponID);
}

void TPSMMWeaponHandlerScript::DisablingNotEnoughCashPanel() {
  SetActive(notEnoughCashPanel, false);
}

void TPSMMWeaponHandlerScript::ToSetWeaponSelectionButtonInteraction(bool toSet) {
  for (const Ref<Button>& b : btnWeaponSelection)
    if (b) b->interactable = toSet;
}

void TPSMMWeaponHandlerScript::CanClickOnOtherWeapon() {
  ToSetWeaponSelectionButtonInteraction(true);
}

// Shows all holders first and then hides the one for the weapon in hand, so the holder hidden for
// the previous weapon comes back without being remembered. With weapon 3 selected, holder 1 ends
// up hidden.
void TPSMMWeaponHandlerScript::ToSetWeaponHolders() {
  SetAllActive(weaponHolder, true);
  if (const WeaponView* view = ViewOf(selectedWeaponID)) SetActiveAt(weaponHolder, view->hiddenHolder, false);
}

void TPSMMWeaponHandlerScript::PlayerLookCamAnim(int weaponID_) {
  const WeaponView* view = ViewOf(weaponID_);
  if (view && playerLookCam) playerLookCam->SetInteger("weaponEquipAnimID", view->camera);
}

// Despite its name it equips the given weapon and makes it the selected one. The holders are set
// by hand for weapon 1, the index OnDisable passes, and at once, because the delayed swap has been
// cancelled there.
void TPSMMWeaponHandlerScript::UnEquipedWeapon(int weaponID) {
  selectedWeaponID = weaponID;
  if (playerWeaponHandler) playerWeaponHandler->EquipedWeaponByID(weaponID);
  SetActiveAt(weaponHolder, 1, false);
  SetActiveAt(weaponHolder, 0, true);
}

}  // namespace tps
