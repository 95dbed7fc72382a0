/*
 * Runs the weapon shop that opens during a mission. Awake fills empty categories from the shop
 * catalogue; OnEnable slows time, sets the pause flag and opens the first screen, and OnDisable
 * undoes this. The weapon buttons of all categories end in Equip, which either equips an owned
 * weapon and closes the shop, shows the not-enough-cash screen, or buys the weapon. CategoryAt
 * ties it together: one category index selects the matching keys, buttons, locks, prices, ids and
 * icons, and one weapon index is used across those lists.
 */
#include "stores/InGAmeWeaponSelectionHandler.h"

#include "audio/SoundHandlerScript.h"
#include "core/CoinCounter.h"
#include "core/SaveKeys.h"
#include "core/links/MissionTutorial.h"
#include "core/links/ScreensManagerLink.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "platform/reflect/Reflect.h"
#include "platform/store/Prefs.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "stores/InGameINventoryHandler.h"
#include "stores/PlayerEquip.h"
#include "stores/ShopCatalog.h"
#include "stores/StoreCoins.h"
#include "stores/StoreLists.h"

namespace tps {

using namespace stores;

TPS_REFLECT(InGAmeWeaponSelectionHandler, Behaviour) {
  using S = InGAmeWeaponSelectionHandler;
  type.Field("pistolsTag", &S::pistolsTag);
  type.Field("riflesTag", &S::riflesTag);
  type.Field("smgsTag", &S::smgsTag);
  type.Field("shotgunsTag", &S::shotgunsTag);
  type.Field("snipersTag", &S::snipersTag);
  type.Field("rpgsTag", &S::rpgsTag);
  type.Field("btnPistols", &S::btnPistols);
  type.Field("btnRifles", &S::btnRifles);
  type.Field("btnSMG", &S::btnSMG);
  type.Field("btnShotguns", &S::btnShotguns);
  type.Field("btnSnipers", &S::btnSnipers);
  type.Field("btnRPG", &S::btnRPG);
  type.Field("pistolsLock", &S::pistolsLock);
  type.Field("riflesLock", &S::riflesLock);
  type.Field("SMGLock", &S::SMGLock);
  type.Field("shotgunLock", &S::shotgunLock);
  type.Field("sniperLock", &S::sniperLock);
  type.Field("rpgLock", &S::rpgLock);
  type.Field("pistolsAmount", &S::pistolsAmount);
  type.Field("riflesAmount", &S::riflesAmount);
  type.Field("smgsAmount", &S::smgsAmount);
  type.Field("shotgunsAmount", &S::shotgunsAmount);
  type.Field("snipersAmount", &S::snipersAmount);
  type.Field("rpgAmount", &S::rpgAmount);
  type.Field("pistolInGameID", &S::pistolInGameID);
  type.Field("rifleInGameID", &S::rifleInGameID);
  type.Field("smgInGameID", &S::smgInGameID);
  type.Field("shotgunInGameID", &S::shotgunInGameID);
  type.Field("sniperInGameID", &S::sniperInGameID);
  type.Field("rpgInGameID", &S::rpgInGameID);
  type.Field("pistolsSprites", &S::pistolsSprites);
  type.Field("riflesSprites", &S::riflesSprites);
  type.Field("smgSprites", &S::smgSprites);
  type.Field("shotgunSprites", &S::shotgunSprites);
  type.Field("snipersSprites", &S::snipersSprites);
  type.Field("rpgsSprites", &S::rpgsSprites);
  type.Field("weaponScreens", &S::weaponScreens);
  type.Field("listNames", &S::listNames);
  type.Field("listNameTM", &S::listNameTM);
  type.Field("currentListID", &S::currentListID);
  type.Field("coinsTM", &S::coinsTM);
  type.Field("shs", &S::shs);
  type.Field("NotEnoughCashScreen", &S::NotEnoughCashScreen);
  type.Field("btnExit", &S::btnExit);
  type.Field("btnNotEnoughCashBAck", &S::btnNotEnoughCashBAck);
  type.Field("btnAdOn", &S::btnAdOn);
  type.Field("pistolHandler", &S::pistolHandler);
  type.Field("playerHandler", &S::playerHandler);
  type.Operation("EquipPistolWeapon", &S::EquipPistolWeapon);
  type.Operation("EquipRifleWeapon", &S::EquipRifleWeapon);
  type.Operation("EquipSMGWeapon", &S::EquipSMGWeapon);
  type.Operation("EquipShotgunWeapon", &S::EquipShotgunWeapon);
  type.Operation("EquipSniperWeapon", &S::EquipSniperWeapon);
  type.Operation("EquipRPGWeapon", &S::EquipRPGWeapon);
  type.Operation("BtnOnNextClick", &S::BtnOnNextClick);
  type.Operation("BtnOnBackClick", &S::BtnOnBackClick);
  type.Operation("TriggerScreen", &S::TriggerScreen);
  type.Operation("DisableAllScreens", &S::DisableAllScreens);
  type.Operation("SettingWeaponStatus", &S::SettingWeaponStatus);
  type.Operation("SetSelectedWeaponIcon", &S::SetSelectedWeaponIcon);
  type.Operation("ReductCash", &S::ReductCash);
}

namespace {
// Almost stops the game without setting the scale to zero: one real second moves scaled time on by
// 0.0001 seconds.
constexpr float kShopTimeScale = 0.0001f;

// The screens manager's pause flag, which slow motion and the pause screens read.
void SetScreensPaused(bool paused) {
  // Looked up on each call; without a screens manager the flag is simply not set and the shop
  // still works.
  if (ScreensManagerLink* screens = FindObjectImplementing<ScreensManagerLink>(false))
    screens->SetGamePaused(paused);
}
}  // namespace

// The index order must match the categories in the shop data, the weaponScreens and listNames
// lists and the numbers passed by the Equip...Weapon methods. FillFromCatalog writes through the
// members returned here, so they have to refer to the fields and not to copies.
InGAmeWeaponSelectionHandler::Category InGAmeWeaponSelectionHandler::CategoryAt(int index) {
  switch (index) {
    case 0:
      return {pistolsTag, btnPistols, pistolsLock, pistolsAmount, pistolInGameID, pistolsSprites};
    case 1:
      return {riflesTag, btnRifles, riflesLock, riflesAmount, rifleInGameID, riflesSprites};
    case 2:
      return {smgsTag, btnSMG, SMGLock, smgsAmount, smgInGameID, smgSprites};
    case 3:
      return {shotgunsTag, btnShotguns, shotgunLock, shotgunsAmount, shotgunInGameID, shotgunSprites};
    case 4:
      return {snipersTag, btnSnipers, sniperLock, snipersAmount, sniperInGameID, snipersSprites};
    // Meant for index 5, but any other number outside 0 to 4 lands here as well.
    default:
      return {rpgsTag, btnRPG, rpgLock, rpgAmount, rpgInGameID, rpgsSprites};
  }
}

void InGAmeWeaponSelectionHandler::Awake() {
  shs = FindObjectOfType<SoundHandlerScript>(true);
  FillFromCatalog();
}

// Categories whose keys the scene leaves empty take their weapons from data/shop.json; the icons the
// scene gives get the category's pictures.
void InGAmeWeaponSelectionHandler::FillFromCatalog() {
  const std::vector<ShopCategory>& categories = ShopCatalog::Shared().categories();
  // Both limits are needed: the catalogue may hold fewer categories than the shop, or none at all.
  for (int c = 0; c < kCategories && c < static_cast<int>(categories.size()); ++c) {
    Category category = CategoryAt(c);
    // Keys set in the scene keep the whole category as the scene has it, title and icons included.
    // The test also stops a second call from adding the same weapons again.
    if (!category.tags.empty()) continue;
    for (const ShopEntry& entry : categories[c].weapons) {
      // The three lists grow together, so that Equip can read a weapon's key, price and mission id
      // with one index.
      category.tags.push_back(entry.ownershipKey);
      category.amounts.push_back(entry.price);
      category.ids.push_back(entry.inMissionId);
    }
    // Weapons without an icon object, or whose icon has no Image, are passed over; their keys and
    // prices stay in the lists.
    for (int i = 0; i < static_cast<int>(categories[c].weapons.size()); ++i)
      if (const GameObjectRef* icon = Item(category.icons, i); icon && *icon)
        if (auto* image = (*icon)->GetComponent<Image>()) image->sprite.name = categories[c].weapons[i].icon;
    // Grows the list just far enough: for c = 2 and an empty list it gets 3 names, and a title
    // already given by the scene is kept.
    if (static_cast<int>(listNames.size()) <= c) listNames.resize(c + 1);
    if (listNames[c].empty()) listNames[c] = categories[c].title;
  }
}

void InGAmeWeaponSelectionHandler::OnEnable() {
  Time::SetTimeScale(kShopTimeScale);
  SetScreensPaused(true);
  SetText(coinsTM, std::to_string(StoreCoins::Balance()));
  TriggerScreen(0);
  // All categories are refreshed on each opening, not just the visible one, because switching
  // screens does not check ownership again.
  for (int c = 0; c < kCategories; ++c) {
    Category category = CategoryAt(c);
    SettingWeaponStatus(category.tags, category.buttons, category.locks);
  }
}

// Reverses OnEnable however the shop was closed. The time scale goes back to 1, not to the value
// it had before the shop opened.
void InGAmeWeaponSelectionHandler::OnDisable() {
  if (pistolHandler) pistolHandler->isOnce = true;
  SetAllActive(weaponScreens, false);
  SetScreensPaused(false);
  Time::SetTimeScale(1);
}

void InGAmeWeaponSelectionHandler::SettingWeaponStatus(std::vector<std::string> gunsTag,
                                                       std::vector<Ref<Button>> btns,
                                                       std::vector<GameObjectRef> gunsLock) {
  // Works in one direction only: owned weapons get their button enabled and lock hidden, while the
  // others keep the state they had. The button list sets the length, so keys beyond it are not
  // looked at.
  for (int i = 0; i < static_cast<int>(btns.size()); ++i) {
    if (!StoreCoins::Owns(ItemOr(gunsTag, i, std::string()))) continue;
    if (btns[i]) btns[i]->interactable = true;
    SetActiveAt(gunsLock, i, false);
  }
}

void InGAmeWeaponSelectionHandler::TriggerScreen(int screenID) {
  // An index without a slot changes nothing, so the current screen and currentListID stay. A slot
  // holding a null reference does pass, hence the later check before using its animator.
  if (!Item(weaponScreens, screenID)) return;
  currentListID = screenID;
  // Open screens are told to close through their animator instead of being deactivated here. This
  // includes the requested screen if it is already active, which is why its isOn is set again at
  // the end.
  for (const GameObjectRef& screen : weaponScreens)
    if (screen && screen->activeSelf())
      if (auto* animator = screen->GetComponent<Animator>()) animator->SetBool("isOn", false);
  SetText(listNameTM, ItemOr(listNames, screenID, std::string()));
  SetActive(weaponScreens[screenID], true);
  // A screen still open from before would stay in its closing state otherwise.
  if (weaponScreens[screenID])
    if (auto* animator = weaponScreens[screenID]->GetComponent<Animator>()) animator->SetBool("isOn", true);
}

void InGAmeWeaponSelectionHandler::BtnOnNextClick() {
  // Wraps around: with six categories, next from 5 goes to 0, and back from 0 goes to 5.
  TriggerScreen(currentListID >= kCategories - 1 ? 0 : currentListID + 1);
}

void InGAmeWeaponSelectionHandler::BtnOnBackClick() {
  TriggerScreen(currentListID <= 0 ? kCategories - 1 : currentListID - 1);
}

void InGAmeWeaponSelectionHandler::CompleteTutorial() {
  MissionTutorial* tutorial = FindObjectImplementing<MissionTutorial>();
  // Equip and DisableAllScreens both call this on the way out, so it must do nothing when no
  // tutorial is present or running.
  if (!tutorial || !tutorial->IsTutorialRunning()) return;
  if (auto* screens = FindObjectImplementing<ScreensManagerLink>()) screens->ToSetPlayerUI(true);
  tutorial->TriggerMissionTutorialComplete();
}

void InGAmeWeaponSelectionHandler::DisableAllScreens() {
  CompleteTutorial();
  // Hides the screens but leaves this object active; the time scale and pause flag are restored in
  // OnDisable.
  SetAllActive(weaponScreens, false);
}

void InGAmeWeaponSelectionHandler::SetSelectedWeaponIcon(std::vector<GameObjectRef> spriteArr, int weaponID) {
  // Icons of every category are cleared, not just the current one, since a single weapon is marked
  // as selected across the whole shop.
  for (int c = 0; c < kCategories; ++c) SetAllActive(CategoryAt(c).icons, false);
  SetActiveAt(spriteArr, weaponID, true);
}

// Only hands back the purchase routine; the caller has to start it, as Equip does with
// StartRoutine.
Routine InGAmeWeaponSelectionHandler::ReductCash(int amount) {
  return StoreCoins::Purchase(amount, coinsTM, shs);
}

void InGAmeWeaponSelectionHandler::Equip(int categoryIndex, int weaponID) {
  Category category = CategoryAt(categoryIndex);
  const std::string* key = Item(category.tags, weaponID);
  // A weapon index outside the key list is ignored before any sound or purchase.
  if (!key) return;
  if (shs) shs->TriggerWeaponSwitchSFX();
  if (StoreCoins::Owns(*key)) {
    CompleteTutorial();
    int inMissionId = ItemOr(category.ids, weaponID, 0);
    // Saves the mission id, not the position in the shop list; PlayerEquip gets the same number,
    // so the saved weapon and the one in hand agree.
    Prefs().SetInt(keys::kEquipWeapon, inMissionId);
    SetSelectedWeaponIcon(category.icons, weaponID);
    PlayerEquip::Equip(playerHandler.Get(), inMissionId);
    // Done last, because closing the shop brings OnDisable, which returns time to normal speed and
    // clears the pause flag.
    gameObject().SetActive(false);
    return;
  }
  int price = ItemOr(category.amounts, weaponID, 0);
  // A balance equal to the price is enough: 500 coins buy a weapon costing 500, and 499 open the
  // cash screen.
  if (StoreCoins::Balance() < price) {
    SetActive(NotEnoughCashScreen, true);
    // The cash screen's back button is shown while the exit and ad buttons are hidden; nothing has
    // been charged or saved at this point.
    SetActive(btnNotEnoughCashBAck, true);
    SetActive(btnExit, false);
    SetActive(btnAdOn, false);
    return;
  }
  // Buying does not equip: the shop stays open, and the weapon has to be chosen again to be
  // equipped. The lock and the saved key are handled here and not in the routine, so both belong
  // to this branch if the purchase steps change.
  StartRoutine(ReductCash(price));
  SetActiveAt(category.locks, weaponID, false);
  Prefs().SetInt(*key, 1);
}

// This and the five methods after it differ only in the category number, which must agree with the
// cases in CategoryAt.
void InGAmeWeaponSelectionHandler::EquipPistolWeapon(int weaponID) {
  Equip(0, weaponID);
}
void InGAmeWeaponSelectionHandler::EquipRifleWeapon(int weaponID) {
  Equip(1, weaponID);
}
void InGAmeWeaponSelectionHandler::EquipSMGWeapon(int weaponID) {
  Equip(2, weaponID);
}
void InGAmeWeaponSelectionHandler::EquipShotgunWeapon(int weaponID) {
  Equip(3, weaponID);
}
void InGAmeWeaponSelectionHandler::EquipSniperWeapon(int weaponID) {
  Equip(4, weaponID);
}
void InGAmeWeaponSelectionHandler::EquipRPGWeapon(int weaponID) {
  Equip(5, weaponID);
}

}  // namespace tps
