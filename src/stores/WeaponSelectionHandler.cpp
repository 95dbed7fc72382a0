/*
 * Runs a weapon list browsed one weapon at a time, with buying, equipping and a fire preview.
 * EnableWeaponByID is the centre: Awake and the Next and Back buttons call it to set
 * selectedWeaponID and redraw the model, texts, bars and price for that index. The buy, equip and
 * preview buttons then act on selectedWeaponID. UpdatingState switches the locked and unlocked
 * groups by ownership, both when browsing and after a purchase. Equipping saves the weapon's
 * in-mission ID, which is separate from its place in the list.
 */
#include "stores/WeaponSelectionHandler.h"

#include <sstream>

#include "audio/SoundHandlerScript.h"
#include "core/CoinCounter.h"
#include "core/SaveKeys.h"
#include "kit/WeaponCatalog.h"
#include "platform/animation/LegacyAnimation.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/Prefs.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toast.h"
#include "stores/StoreLists.h"

namespace tps {

using namespace stores;

TPS_REFLECT(WeaponSelectionHandler, Behaviour) {
  using S = WeaponSelectionHandler;
  type.Field("catalogWeaponIDs", &S::catalogWeaponIDs);
  type.Field("weaponModels", &S::weaponModels);
  type.Field("weaponPower", &S::weaponPower);
  type.Field("weaponDamage", &S::weaponDamage);
  type.Field("weaponRange", &S::weaponRange);
  type.Field("weaponGrip", &S::weaponGrip);
  type.Field("powerBar", &S::powerBar);
  type.Field("damageBar", &S::damageBar);
  type.Field("rangeBar", &S::rangeBar);
  type.Field("gripBar", &S::gripBar);
  type.Field("weaponsAmountInGame", &S::weaponsAmountInGame);
  type.Field("weaponsTag", &S::weaponsTag);
  type.Field("weaponInGameWeaponID", &S::weaponInGameWeaponID);
  type.Field("weaponsName", &S::weaponsName);
  type.Field("weaponsInfo", &S::weaponsInfo);
  type.Field("weaponName", &S::weaponName);
  type.Field("weaponInfo", &S::weaponInfo);
  type.Field("weaponInGameAmountTM", &S::weaponInGameAmountTM);
  type.Field("lockedData", &S::lockedData);
  type.Field("unlockData", &S::unlockData);
  type.Field("btnBuyInGame", &S::btnBuyInGame);
  type.Field("btnNext", &S::btnNext);
  type.Field("btnBack", &S::btnBack);
  type.Field("coinsCounter", &S::coinsCounter);
  type.Field("dialogueNotEnoughCash", &S::dialogueNotEnoughCash);
  type.Field("loadingScreen", &S::loadingScreen);
  type.Field("mmPlayer", &S::mmPlayer);
  type.Field("objToDisable", &S::objToDisable);
  type.Field("selectedWeaponID", &S::selectedWeaponID);
  type.Field("shs", &S::shs);
  type.Operation("OnBtnNextClick", &S::OnBtnNextClick);
  type.Operation("OnBtnBackClick", &S::OnBtnBackClick);
  type.Operation("EnableWeaponByID", &S::EnableWeaponByID);
  type.Operation("BtnOnBuyClick", &S::BtnOnBuyClick);
  type.Operation("BtnOnEquipClick", &S::BtnOnEquipClick);
  type.Operation("UpdatingState", &S::UpdatingState);
  type.Operation("WeaponFireTesterClick", &S::WeaponFireTesterClick);
  type.Operation("MMSceneTrigger", &S::MMSceneTrigger);
  type.Operation("TriggerBtnAdOnCoin", &S::TriggerBtnAdOnCoin);
  type.Operation("TriggerBtnBackSFX", &S::TriggerBtnBackSFX);
  type.Operation("TriggerBtnEquipedSFX", &S::TriggerBtnEquipedSFX);
}

namespace {
// OnDisable restores this fixed speed; the speed the character had before the store opened is not
// remembered.
constexpr float kMenuWalkSpeed = 7;
}

// The order matters: EnableWeaponByID plays its sound through shs and rejects any index without a
// tag, so the sound handler and the lists must be there first. The browse buttons come last
// because they depend on the selected index and the list length.
void WeaponSelectionHandler::Awake() {
  shs = FindObjectOfType<SoundHandlerScript>(true);
  FillFromCatalog();
  EnableWeaponByID(0);
  UpdateBrowseButtons();
}

// With no catalogue IDs the lists from the scene are kept. Otherwise all nine are emptied and
// refilled in step, so that one index describes the same weapon in each. A list added here has to
// be both cleared and pushed, or its entries drift away from the others.
void WeaponSelectionHandler::FillFromCatalog() {
  if (catalogWeaponIDs.empty()) return;
  weaponsName.clear();
  weaponsInfo.clear();
  weaponsAmountInGame.clear();
  weaponsTag.clear();
  weaponInGameWeaponID.clear();
  weaponPower.clear();
  weaponDamage.clear();
  weaponRange.clear();
  weaponGrip.clear();
  for (int id : catalogWeaponIDs) {
    const WeaponData* w = WeaponCatalog::Shared().FindById(id);
    if (!w) {
      Log::Error("WeaponSelectionHandler: weapon " + std::to_string(id) +
                 " of catalogWeaponIDs is not in data/weapons.json");
      continue;
    }
    weaponsName.push_back(w->name);
    // The trigger's way is said with the weapon: a held button fires only automatic ones again.
    weaponsInfo.push_back(w->description +
                          (w->autoFire ? " Automatic: hold to fire." : " Semi-automatic: one shot a pull."));
    weaponsAmountInGame.push_back(w->price);
    weaponsTag.push_back(w->ownershipKey);
    weaponInGameWeaponID.push_back(w->inMissionId);
    weaponPower.push_back(w->bars.power);
    weaponDamage.push_back(w->bars.damage);
    weaponRange.push_back(w->bars.range);
    weaponGrip.push_back(w->bars.grip);
  }
}

// Gives -1 for an empty list, which leaves both Next and Back disabled. The size is cast before
// the subtraction, since 0 - 1 on an unsigned size would wrap to a huge number.
int WeaponSelectionHandler::LastWeapon() const {
  return static_cast<int>(weaponsTag.size()) - 1;
}

// The balance is read again at each opening, as it may have changed elsewhere. The menu character
// is held still while the store is open, and a paused or slowed clock is brought back to 1; a
// faster one is left alone.
void WeaponSelectionHandler::OnEnable() {
  SetText(coinsCounter, std::to_string(StoreCoins::Balance()));
  if (mmPlayer) mmPlayer->speed = 0;
  if (Time::timeScale() < 1) Time::SetTimeScale(1);
}

void WeaponSelectionHandler::OnDisable() {
  SetAllActive(objToDisable, false);
  if (mmPlayer) mmPlayer->speed = kMenuWalkSpeed;
}

// With ten weapons the last index is 9: Next on 8 shows 9, and Next on 9 does nothing, even if it
// is called without the button.
void WeaponSelectionHandler::OnBtnNextClick() {
  if (selectedWeaponID >= LastWeapon()) return;
  EnableWeaponByID(selectedWeaponID + 1);
  UpdateBrowseButtons();
}

void WeaponSelectionHandler::OnBtnBackClick() {
  if (selectedWeaponID <= 0) return;
  EnableWeaponByID(selectedWeaponID - 1);
  UpdateBrowseButtons();
}

// Next stops at the last weapon and Back at the first.
void WeaponSelectionHandler::UpdateBrowseButtons() {
  if (btnNext) btnNext->interactable = selectedWeaponID < LastWeapon();
  if (btnBack) btnBack->interactable = selectedWeaponID > 0;
}

// An index without a tag changes nothing, so selectedWeaponID stays on the weapon last shown. The
// other lists may be shorter: a missing number is shown as 0 and a missing text as empty.
void WeaponSelectionHandler::EnableWeaponByID(int id) {
  if (!Item(weaponsTag, id)) return;
  selectedWeaponID = id;
  if (dialogueNotEnoughCash) dialogueNotEnoughCash->gameObject().SetActive(false);
  SetActive(btnBuyInGame, !StoreCoins::Owns(weaponsTag[id]));
  if (shs) shs->TriggerWeaponSelectionWeaponSFX(id);
  // All models are hidden here and only the chosen one is shown further down, so the previous
  // index need not be known.
  SetAllActive(weaponModels, false);
  // BtnOnBuyClick reads the price back from this label, so the text has to stay an amount that
  // ParseAmount accepts; a currency word added here could stop purchases.
  SetText(weaponInGameAmountTM, std::to_string(ItemOr(weaponsAmountInGame, id, 0)));
  bars_.Fill(*this, damageBar, ItemOr(weaponDamage, id, 0.f));
  bars_.Fill(*this, powerBar, ItemOr(weaponPower, id, 0.f));
  bars_.Fill(*this, rangeBar, ItemOr(weaponRange, id, 0.f));
  bars_.Fill(*this, gripBar, ItemOr(weaponGrip, id, 0.f));
  SetText(weaponName, ItemOr(weaponsName, id, std::string()));
  SetText(weaponInfo, ItemOr(weaponsInfo, id, std::string()));
  SetActiveAt(weaponModels, id, true);
  // The price and the purchased note follow the weapon shown, so an owned weapon shows no price.
  UpdatingState(weaponsTag[id]);
}

void WeaponSelectionHandler::BtnOnBuyClick() {
  const std::string key = ItemOr(weaponsTag, selectedWeaponID, std::string());
  // An owned weapon is never paid for twice, whatever the buttons show.
  if (key.empty() || StoreCoins::Owns(key)) return;
  int price = 0;
  // The amount charged is the one on the label, not the entry in weaponsAmountInGame. A missing
  // label or a text that does not parse ends the purchase before any coins or keys are touched.
  if (!weaponInGameAmountTM || !CoinCounter::ParseAmount(weaponInGameAmountTM->text, price)) {
    Log::Warning("WeaponSelectionHandler: the price label does not show a price; nothing was bought");
    return;
  }
  // Exactly enough coins is enough. A refusal names the weapon in the dialogue, which stays up
  // until another weapon is shown.
  if (StoreCoins::Balance() < price) {
    if (dialogueNotEnoughCash) {
      dialogueNotEnoughCash->text =
          "You Don't Have Enough Coins To Buy " + ItemOr(weaponsName, selectedWeaponID, std::string()) + " !";
      dialogueNotEnoughCash->gameObject().SetActive(true);
    }
    return;
  }
  StartRoutine(StoreCoins::Purchase(price, coinsCounter, shs));
  // The key is saved before UpdatingState, which looks up ownership of this key to swap the locked
  // group for the unlocked one.
  Prefs().SetInt(key, 1);
  SetActive(btnBuyInGame, false);
  UpdatingState(key);
}

void WeaponSelectionHandler::BtnOnEquipClick() {
  // Only a weapon the player owns goes into a mission; the toast says which way it went.
  const std::string name = ItemOr(weaponsName, selectedWeaponID, std::string("this weapon"));
  if (!StoreCoins::Owns(ItemOr(weaponsTag, selectedWeaponID, std::string()))) {
    Toast::Show("Buy " + name + " first to equip it");
    return;
  }
  // What is saved is the in-mission ID, not the browsing index: if entry 2 holds ID 7, then 7 is
  // written.
  if (const int* id = Item(weaponInGameWeaponID, selectedWeaponID)) Prefs().SetInt(keys::kEquipWeapon, *id);
  Toast::Show(name + " equipped: you start your next mission with it");
}

// The two groups are always set to opposite states, so an object should be in only one of the
// lists. One in both would follow the second call.
void WeaponSelectionHandler::UpdatingState(std::string weaponTag) {
  bool owned = StoreCoins::Owns(weaponTag);
  SetAllActive(lockedData, !owned);
  SetAllActive(unlockData, owned);
}

// A press while the last shot is still playing is ignored, so neither vibration nor sound piles
// up. A model without an animation has no such pause and gives the vibration, the sound and the
// text on each press.
void WeaponSelectionHandler::WeaponFireTesterClick() {
  const GameObjectRef* model = Item(weaponModels, selectedWeaponID);
  if (!model || !*model) return;
  auto* animation = (*model)->GetComponentInChildren<LegacyAnimation>(true);
  if (animation && animation->isPlaying()) return;
  Device::Vibrate();
  if (animation) {
    // Once lets the clip end by itself. A looping clip would keep isPlaying true, and the check
    // above would then turn down every later press.
    animation->wrapMode = WrapMode::Once;
    animation->Play();
  }
  if (shs) shs->TriggerWeaponSelectionWeaponSFX(selectedWeaponID);
  // What the shot would be, said as well as played: a silent device shows nothing otherwise.
  const int catalogId = ItemOr(catalogWeaponIDs, selectedWeaponID, -1);
  if (const WeaponData* w = WeaponCatalog::Shared().FindById(catalogId)) {
    std::ostringstream said;
    // Damage is counted for the whole shot: 8 pellets of 10 damage read as 80 damage a shot.
    said << "Bang! " << w->name << ": " << w->damage * w->pellets << " damage a shot, " << w->fireRate
         << " shots a second, " << (w->autoFire ? "automatic" : "semi-automatic");
    Toast::Show(said.str());
  }
}

// A coroutine: it shows the loading screen before it asks for the scene, then checks once a frame
// until the load is done, so the menu keeps drawing meanwhile.
Routine WeaponSelectionHandler::MMSceneTrigger() {
  SetActive(loadingScreen, true);
  std::shared_ptr<AsyncLoad> load = SceneManager::Current().LoadSceneAsync("MM");
  if (!load) co_return;
  while (!load->isDone()) co_await NextFrame();
}

void WeaponSelectionHandler::TriggerBtnAdOnCoin() {
  if (shs) shs->TriggerCoinAdOnSFX();
}

void WeaponSelectionHandler::TriggerBtnBackSFX() {
  if (shs) shs->TriggerBackSFX();
}

void WeaponSelectionHandler::TriggerBtnEquipedSFX() {
  if (shs) shs->TriggerWeaponSwitchSFX();
}

}  // namespace tps
