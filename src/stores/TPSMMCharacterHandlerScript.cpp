/*
 * Runs the character panel: browsing a character dresses the menu model, moves the camera and
 * fills the bars, while buying and selecting act on the character last shown. ShowPanel records
 * that one in selectedCharacter; selectedPlayer holds the one the model last changed to and
 * decides whether the change animation and the bars run again. Ownership and the saved choice are
 * read from Prefs when needed, so a purchase must be stored before the panel is redrawn. Closing
 * puts the saved character back on the model.
 */
#include "stores/TPSMMCharacterHandlerScript.h"

#include "audio/SoundHandlerScript.h"
#include "core/MMStatsHolder.h"
#include "core/MissionCharacter.h"
#include "core/SaveKeys.h"
#include "platform/animation/Animator.h"
#include "platform/reflect/Reflect.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"
#include "stores/CharacterCatalog.h"
#include "stores/CharacterDress.h"
#include "stores/StoreLists.h"

namespace tps {

using namespace stores;

TPS_REFLECT(TPSMMCharacterHandlerScript, Behaviour) {
  using S = TPSMMCharacterHandlerScript;
  type.Field("characterStatusTag", &S::characterStatusTag);
  type.Field("inGameBuyingAmount", &S::inGameBuyingAmount);
  type.Field("agality", &S::agality);
  type.Field("power", &S::power);
  type.Field("recoveryPower", &S::recoveryPower);
  type.Field("specialitiesFiller", &S::specialitiesFiller);
  type.Field("specTM", &S::specTM);
  type.Field("specNames", &S::specNames);
  type.Field("characterFaceObj", &S::characterFaceObj);
  type.Field("bodyMat", &S::bodyMat);
  type.Field("playerBody", &S::playerBody);
  type.Field("playerMainAnim", &S::playerMainAnim);
  type.Field("mmPlayercameraAnim", &S::mmPlayercameraAnim);
  type.Field("highlighter", &S::highlighter);
  type.Field("btnSelectCharacterText", &S::btnSelectCharacterText);
  type.Field("buyingDataHolder", &S::buyingDataHolder);
  type.Field("selectionDataHolder", &S::selectionDataHolder);
  type.Field("btnInGameAmountText", &S::btnInGameAmountText);
  type.Field("isLocked", &S::isLocked);
  type.Field("notEnoughCashPanel", &S::notEnoughCashPanel);
  type.Field("coinsCounter", &S::coinsCounter);
  type.Field("tag", &S::tag);
  type.Field("tagName", &S::tagName);
  type.Field("selectedCharacter", &S::selectedCharacter);
  type.Field("selectedPlayer", &S::selectedPlayer);
  type.Field("equipedPlayerID", &S::equipedPlayerID);
  type.Operation("SelectCharacterByTheirID", &S::SelectCharacterByTheirID);
  type.Operation("OnCharacterSelectClick", &S::OnCharacterSelectClick);
  type.Operation("BtnOnInGameBuy", &S::BtnOnInGameBuy);
  type.Operation("DisablingNotEnoughCashPanel", &S::DisablingNotEnoughCashPanel);
  type.Operation("SetToIdleCamState", &S::SetToIdleCamState);
  type.Operation("ToSetDefaultCharcter", &S::ToSetDefaultCharcter);
  type.Operation("BtnNext", &S::BtnNext);
}

namespace {
// Value of weaponEquipAnimID while a character is browsed; selecting, closing and
// SetToIdleCamState write 0.
constexpr int kCharacterView = 4;
}

// The lists must be filled before OnEnable, which looks up the saved character in them.
void TPSMMCharacterHandlerScript::Awake() {
  FillFromCatalog();
}

void TPSMMCharacterHandlerScript::FillFromCatalog() {
  // The key list alone decides whether the catalog is used. Values are appended, so the other five
  // lists must be empty too, or their indexes would no longer match the character IDs.
  if (!characterStatusTag.empty()) return;
  for (const CharacterData& c : CharacterCatalog::Shared().characters()) {
    characterStatusTag.push_back(c.ownershipKey);
    inGameBuyingAmount.push_back(c.price);
    agality.push_back(c.agility);
    power.push_back(c.power);
    recoveryPower.push_back(c.recoveryPower);
    bodyMat.push_back(c.bodyMaterial);
  }
}

bool TPSMMCharacterHandlerScript::Owned(int characterID) const {
  return StoreCoins::Owns(ItemOr(characterStatusTag, characterID, std::string()));
}

void TPSMMCharacterHandlerScript::OnEnable() {
  int saved = Prefs().GetInt(keys::kCharacterSelected);
  equipedPlayerID = saved;
  // Compared before the call below, which sets selectedPlayer to the saved ID and would make this
  // true for any valid ID. On a first opening with selectedPlayer at 10 and 0 saved, that call
  // fills the bars itself. On reopening, OnDisable has left selectedPlayer at 0, so the call skips
  // them and they are filled here.
  bool shownBefore = saved == selectedPlayer;
  SelectCharacterByTheirID(saved);
  // Closing stops a fill on its way (the menu opens this store once before the weapons take over).
  if (shownBefore) FillBars(saved);
  SetText(tag, tagName);
  for (int i = 0; i < 3; ++i)
    if (const Ref<Label>* label = Item(specTM, i)) SetText(*label, ItemOr(specNames, i, std::string()));
  SetText(btnSelectCharacterText, "SELECTED");
}

// The order matters: ToSetDefaultCharcter switches on a holder, and perhaps isLocked, while it
// restores the saved character, so they are hidden after it.
void TPSMMCharacterHandlerScript::OnDisable() {
  ToSetDefaultCharcter(Prefs().GetInt(keys::kCharacterSelected));
  SetCamera(0);
  SetActive(buyingDataHolder, false);
  SetActive(selectionDataHolder, false);
  SetActive(isLocked, false);
}

void TPSMMCharacterHandlerScript::SetCamera(int value) {
  if (mmPlayercameraAnim) mmPlayercameraAnim->SetInteger("weaponEquipAnimID", value);
}

void TPSMMCharacterHandlerScript::ShowPanel(int characterID) {
  SetText(btnSelectCharacterText,
          characterID == Prefs().GetInt(keys::kCharacterSelected) ? "SELECTED" : "SELECT");
  SetAllActive(highlighter, false);
  SetActiveAt(highlighter, characterID, true);
  // The buy and select buttons carry no ID and act on this one.
  selectedCharacter = characterID;
  if (Owned(characterID)) {
    SetActive(buyingDataHolder, false);
    SetActive(selectionDataHolder, true);
  } else {
    SetActive(buyingDataHolder, true);
    SetActive(selectionDataHolder, false);
    SetText(btnInGameAmountText, std::to_string(ItemOr(inGameBuyingAmount, characterID, 0)));
  }
}

void TPSMMCharacterHandlerScript::Dress(int characterID) {
  // The material pointer is null when bodyMat has no entry for this ID.
  CharacterDress::Apply(characterFaceObj, playerBody.Get(), Item(bodyMat, characterID), characterID);
}

void TPSMMCharacterHandlerScript::SelectCharacterByTheirID(int characterID) {
  if (!Item(characterStatusTag, characterID)) return;
  if (SoundHandlerScript::Insatnce) SoundHandlerScript::Insatnce->TriggerChangeSFX(0);
  // The holder receives the browsed character even if it is locked. MissionCharacter::PlayerID
  // sorts this out with the key noted here: with 0 saved and 2 on show, it returns 2 if 2 is owned
  // and 0 if not.
  if (MMStatsHolder* holder = MMStatsHolder::Instance.Get()) {
    holder->selectedPlayerID = characterID;
    MissionCharacter::NoteShown(*holder, characterID, characterStatusTag[characterID]);
  }
  ShowPanel(characterID);
  SetCamera(kCharacterView);
  Dress(characterID);
  // Pressing the character already on show neither replays the change animation nor restarts the
  // bars. The test needs the old selectedPlayer, so the assignment stays last.
  if (characterID != selectedPlayer) {
    if (playerMainAnim) playerMainAnim->SetTrigger("isChange");
    FillBars(characterID);
  }
  selectedPlayer = characterID;
}

// The bars are matched by position: 0 agality, 1 power, 2 recoveryPower, and specNames must follow
// the same order. Fills end on a step of 0.02, so a value of 0.75 stops at 0.76.
void TPSMMCharacterHandlerScript::FillBars(int characterID) {
  bars_.Fill(*this, ItemOr(specialitiesFiller, 0, Ref<Image>()), ItemOr(agality, characterID, 0.f));
  bars_.Fill(*this, ItemOr(specialitiesFiller, 1, Ref<Image>()), ItemOr(power, characterID, 0.f));
  bars_.Fill(*this, ItemOr(specialitiesFiller, 2, Ref<Image>()), ItemOr(recoveryPower, characterID, 0.f));
}

void TPSMMCharacterHandlerScript::OnCharacterSelectClick() {
  // The select button lives in the owned holder; a call by name for a locked character saves nothing.
  if (!Owned(selectedCharacter)) return;
  SetText(btnSelectCharacterText, "SELECTED");
  SetCamera(0);
  Prefs().SetInt(keys::kCharacterSelected, selectedCharacter);
}

void TPSMMCharacterHandlerScript::BtnOnInGameBuy() {
  // The ownership test keeps a second press from charging again for the same character.
  if (!Item(characterStatusTag, selectedCharacter) || Owned(selectedCharacter)) return;
  int price = ItemOr(inGameBuyingAmount, selectedCharacter, 0);
  if (StoreCoins::Balance() < price) {
    SetActive(notEnoughCashPanel, true);
    // The method is called by name, so this string has to change together with the method and its
    // registration above.
    Invoke("DisablingNotEnoughCashPanel", 2.5);
    return;
  }
  StartRoutine(StoreCoins::Purchase(price, coinsCounter, nullptr));
  // Stored before the character is shown again, since ShowPanel reads ownership to swap the buying
  // holder for the selection one. Buying does not save the choice; that takes a press on select.
  Prefs().SetInt(characterStatusTag[selectedCharacter], 1);
  SelectCharacterByTheirID(selectedCharacter);
}

void TPSMMCharacterHandlerScript::DisablingNotEnoughCashPanel() {
  SetActive(notEnoughCashPanel, false);
}

void TPSMMCharacterHandlerScript::SetToIdleCamState() {
  SetCamera(0);
}

// Shows a character without the sound, the camera move, the bars or the write to the stats holder,
// which lets OnDisable use it while closing. An ID outside the list changes nothing.
void TPSMMCharacterHandlerScript::ToSetDefaultCharcter(int characterID) {
  if (!Item(characterStatusTag, characterID)) return;
  ShowPanel(characterID);
  // isLocked is only switched on here; OnDisable switches it off.
  if (!Owned(characterID)) SetActive(isLocked, true);
  Dress(characterID);
  if (characterID != selectedPlayer && playerMainAnim) playerMainAnim->SetTrigger("isChange");
  selectedPlayer = characterID;
}

}  // namespace tps
