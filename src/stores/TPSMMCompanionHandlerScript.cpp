/*
 * Runs the menu panel where the player looks through companions, buys them and saves a choice.
 * Awake fills parallel lists in which one index stands for one companion. OnEnable turns the saved
 * preference into such an index and passes it to ChangeCompanionByID, which redraws the panel.
 * selectedCompanion is the companion on show, not the saved one, and both the buy and the select
 * button act on it. Ownership and the saved choice live in the preferences, so they outlast the
 * panel.
 */
#include "stores/TPSMMCompanionHandlerScript.h"

#include "audio/SoundHandlerScript.h"
#include "core/SaveKeys.h"
#include "core/links/Ads.h"
#include "platform/animation/Animator.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"
#include "stores/CompanionCatalog.h"
#include "stores/StoreLists.h"

namespace tps {

using namespace stores;

TPS_REFLECT(TPSMMCompanionHandlerScript, Behaviour) {
  using S = TPSMMCompanionHandlerScript;
  type.Field("companionTags", &S::companionTags);
  type.Field("companionInGameAmount", &S::companionInGameAmount);
  type.Field("power", &S::power);
  type.Field("stamina", &S::stamina);
  type.Field("agality", &S::agality);
  type.Field("fillers", &S::fillers);
  type.Field("specTM", &S::specTM);
  type.Field("specText", &S::specText);
  type.Field("companionMat", &S::companionMat);
  type.Field("foxModel", &S::foxModel);
  type.Field("foxBody", &S::foxBody);
  type.Field("foxAnimator", &S::foxAnimator);
  type.Field("mmPlayercameraAnim", &S::mmPlayercameraAnim);
  type.Field("highLighter", &S::highLighter);
  type.Field("companionBuyingHolder", &S::companionBuyingHolder);
  type.Field("companionNextHolder", &S::companionNextHolder);
  type.Field("inGameCashTM", &S::inGameCashTM);
  type.Field("selectTM", &S::selectTM);
  type.Field("isLocked", &S::isLocked);
  type.Field("notEnoughCashPanel", &S::notEnoughCashPanel);
  type.Field("coinsCounter", &S::coinsCounter);
  type.Field("tag", &S::tag);
  type.Field("tagName", &S::tagName);
  type.Field("selectedCompanion", &S::selectedCompanion);
  type.Field("isOnce", &S::isOnce);
  type.Operation("ChangeCompanionByID", &S::ChangeCompanionByID);
  type.Operation("BtnOnBuyInGame", &S::BtnOnBuyInGame);
  type.Operation("BtnSelect", &S::BtnSelect);
  type.Operation("DisablingNotEnoughCashPanel", &S::DisablingNotEnoughCashPanel);
  type.Operation("BtnNext", &S::BtnNext);
}

namespace {
constexpr int kCompanionView = 4;
// The menu shows only choices below this; larger saved values show companion 0.
constexpr int kShownChoices = 5;
// Stands for no companion, like the starting value of selectedCompanion, so it must not be the
// index of a real one. Setting it makes the next ChangeCompanionByID call redraw even the
// companion already on show.
constexpr int kNoneShown = 10;
}  // namespace

// The lists have to be filled before OnEnable, which checks the saved choice against the size of
// companionTags.
void TPSMMCompanionHandlerScript::Awake() {
  FillFromCatalog();
}

// Only companionTags decides whether the catalogue is used: if the scene gives any tags, all six
// lists stay as the scene set them. The entries are pushed together so that one index reads the
// same companion in each list.
void TPSMMCompanionHandlerScript::FillFromCatalog() {
  if (!companionTags.empty()) return;
  for (const CompanionData& c : CompanionCatalog::Shared().companions()) {
    companionTags.push_back(c.ownershipKey);
    companionInGameAmount.push_back(c.price);
    power.push_back(c.power);
    stamina.push_back(c.stamina);
    agality.push_back(c.agility);
    companionMat.push_back(c.skin);
  }
}

void TPSMMCompanionHandlerScript::SetCamera(int value) {
  if (mmPlayercameraAnim) mmPlayercameraAnim->SetInteger("weaponEquipAnimID", value);
}

// The saved choice is shown only if it is below both limits: with five tags a saved 3 shows
// companion 3, while a saved 7 or -1 shows companion 0. A companion that was viewed but not
// selected is therefore dropped at the next opening.
void TPSMMCompanionHandlerScript::OnEnable() {
  SetCamera(kCompanionView);
  SetActive(foxModel, true);
  SetText(tag, tagName);
  int saved = Prefs().GetInt(keys::kSelectedCompanion);
  // A saved choice the store has no companion for also shows the first one.
  bool shown = saved >= 0 && saved < kShownChoices && saved < static_cast<int>(companionTags.size());
  int choice = shown ? saved : 0;
  // Closing hid the holders and stopped a fill on its way; a reopening on the companion already shown
  // brings both back.
  if (choice == selectedCompanion) {
    ShowHolders(choice);
    FillBars(choice);
  }
  // Returns at once when the choice is already on show, which is why the block above restores the
  // holders and bars itself.
  ChangeCompanionByID(choice);
  // isOnce is false by default and set in Start, so an opening before Start has run does not fire
  // this trigger.
  if (isOnce && foxAnimator) foxAnimator->SetTrigger("isIdle");
  Ads::StoreAnalytic("On Companion Selection Click");
}

void TPSMMCompanionHandlerScript::Start() {
  isOnce = true;
}

// selectedCompanion is kept, so the next OnEnable can tell whether the model already wears the
// right skin.
void TPSMMCompanionHandlerScript::OnDisable() {
  SetCamera(0);
  SetActive(foxModel, false);
  SetActive(companionBuyingHolder, false);
  SetActive(companionNextHolder, false);
  SetActive(isLocked, false);
}

// Does nothing for the companion on show or for an index without a tag, so a repeated click
// neither restarts the bars nor replays the sound.
void TPSMMCompanionHandlerScript::ChangeCompanionByID(int companionID) {
  if (companionID == selectedCompanion || !Item(companionTags, companionID)) return;
  SetAllActive(highLighter, false);
  for (int i = 0; i < 3; ++i)
    if (const Ref<Label>* label = Item(specTM, i)) SetText(*label, ItemOr(specText, i, std::string()));
  SetActiveAt(highLighter, companionID, true);
  if (foxBody)
    if (const std::string* material = Item(companionMat, companionID)) foxBody->SetMaterial(*material);
  if (foxAnimator) foxAnimator->SetTrigger("isChange");
  selectedCompanion = companionID;
  ShowHolders(companionID);
  if (SoundHandlerScript::Insatnce) SoundHandlerScript::Insatnce->TriggerChangeSFX(0);
  FillBars(companionID);
}

// The order of fillers is fixed: 0 is power, 1 stamina, 2 agality. A stat missing from its list is
// filled as 0.
void TPSMMCompanionHandlerScript::FillBars(int companionID) {
  bars_.Fill(*this, ItemOr(fillers, 0, Ref<Image>()), ItemOr(power, companionID, 0.f));
  bars_.Fill(*this, ItemOr(fillers, 1, Ref<Image>()), ItemOr(stamina, companionID, 0.f));
  bars_.Fill(*this, ItemOr(fillers, 2, Ref<Image>()), ItemOr(agality, companionID, 0.f));
}

void TPSMMCompanionHandlerScript::ShowHolders(int companionID) {
  if (!Item(companionTags, companionID)) return;
  if (StoreCoins::Owns(companionTags[companionID])) {
    SetActive(companionBuyingHolder, false);
    SetActive(companionNextHolder, true);
    // The caption compares the saved choice with the companion shown, so browsing past an owned
    // companion does not mark it as selected.
    SetText(selectTM, Prefs().GetInt(keys::kSelectedCompanion) == companionID ? "Selected" : "Select");
  } else {
    SetActive(companionBuyingHolder, true);
    SetActive(companionNextHolder, false);
    SetActive(isLocked, true);
    SetText(inGameCashTM, std::to_string(ItemOr(companionInGameAmount, companionID, 0)));
  }
}

void TPSMMCompanionHandlerScript::BtnOnBuyInGame() {
  const std::string* key = Item(companionTags, selectedCompanion);
  if (!key || StoreCoins::Owns(*key)) return;
  int price = ItemOr(companionInGameAmount, selectedCompanion, 0);
  // A balance equal to the price is enough: 500 coins buy a companion at 500, while 499 bring up
  // the panel for 2.5 seconds.
  if (StoreCoins::Balance() < price) {
    SetActive(notEnoughCashPanel, true);
    Invoke("DisablingNotEnoughCashPanel", 2.5);
    return;
  }
  StartRoutine(StoreCoins::Purchase(price, coinsCounter, nullptr));
  // The key is written before the redraw, because ShowHolders asks about the ownership of this
  // same key to choose the holder.
  Prefs().SetInt(*key, 1);
  int bought = selectedCompanion;
  // Without this reset ChangeCompanionByID would see the same index and return, leaving the buy
  // holder on screen.
  selectedCompanion = kNoneShown;
  ChangeCompanionByID(bought);
}

void TPSMMCompanionHandlerScript::BtnSelect() {
  // The select button lives in the owned holder; a locked companion is never saved as the choice.
  const std::string* key = Item(companionTags, selectedCompanion);
  if (!key || !StoreCoins::Owns(*key)) return;
  Prefs().SetInt(keys::kSelectedCompanion, selectedCompanion);
  SetText(selectTM, "Selected");
}

// Started through Invoke by its name as a string, so a rename has to change that string in
// BtnOnBuyInGame too.
void TPSMMCompanionHandlerScript::DisablingNotEnoughCashPanel() {
  SetActive(notEnoughCashPanel, false);
}

}  // namespace tps
