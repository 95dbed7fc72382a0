/*
 * Lets the player pick a team-match environment against the saved coin balance and later takes the
 * fee. A click checks the fee, stores the environment in the shared holder, redraws the selection
 * and remembers the fee in `playAmount`. The charge is a separate, later step that checks the
 * balance again, because coins can be spent in between.
 */
#include "menu/EnvSelectionScript.h"

#include "audio/SoundHandlerScript.h"
#include "core/MMStatsHolder.h"
#include "core/SaveKeys.h"
#include "menu/MenuLists.h"
#include "platform/core/World.h"
#include "platform/reflect/Reflect.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"

namespace tps {

TPS_REFLECT(EnvSelectionScript, Behaviour) {
  using E = EnvSelectionScript;
  type.Field("envAmount", &E::envAmount)
      .Field("isSelectedImg", &E::isSelectedImg)
      .Field("isSelectedOrNot", &E::isSelectedOrNot)
      .Field("btnBorder", &E::btnBorder)
      .Field("notEnoughCoins", &E::notEnoughCoins)
      .Field("start_btn", &E::start_btn)
      .Field("coinText", &E::coinText)
      .Field("playAmount", &E::playAmount);
  type.Operation("BtnOnEnvClick", &E::BtnOnEnvClick).Operation("AmountTDMReduct", &E::AmountTDMReduct);
}

void EnvSelectionScript::OnEnable() {
  // The start button depends on the first environment's fee; with no fee listed, a balance of 0 is
  // enough.
  const int* firstFee = AtPtr(envAmount, 0);
  if (start_btn) start_btn->SetActive(Prefs().GetInt(keys::kHaveCoins) >= (firstFee ? *firstFee : 0));
}

void EnvSelectionScript::BtnOnEnvClick(int envID) {
  if (auto* sound = FindObjectOfType<SoundHandlerScript>()) sound->BtnClickSFX(0);
  const int* fee = AtPtr(envAmount, envID);
  // An environment without a fee entry keeps the previous choice and fee.
  if (!fee) return;
  // A refused click also leaves the earlier choice in force. With 300 coins, a fee of 500 is
  // refused and a fee of 300 is accepted, since an equal balance is enough.
  if (Prefs().GetInt(keys::kHaveCoins) < *fee) {
    if (notEnoughCoins) notEnoughCoins->SetActive(true);
    return;
  }
  if (MMStatsHolder::Instance) MMStatsHolder::Instance->selectedEnvID = envID;
  for (int i = 0; i < static_cast<int>(isSelectedImg.size()); ++i) {
    const bool chosen = i == envID;
    const SpriteRef* look = AtPtr(isSelectedOrNot, chosen ? 1 : 0);
    if (Image* image = At(isSelectedImg, i); image && look) image->sprite = *look;
    if (GameObject* border = At(btnBorder, i)) border->SetActive(chosen);
  }
  playAmount = *fee;
}

bool EnvSelectionScript::AmountTDMReduct() {
  SettingsStore& prefs = Prefs();
  const int balance = prefs.GetInt(keys::kHaveCoins);
  if (balance < playAmount) {
    if (notEnoughCoins) notEnoughCoins->SetActive(true);
    return false;
  }
  // The balance is written before the holder is called, so the fee is taken even when there is no
  // holder to animate the label. A balance of 700 and a fee of 500 leave 200.
  prefs.SetInt(keys::kHaveCoins, balance - playAmount);
  if (MMStatsHolder::Instance) MMStatsHolder::Instance->ReductAmountM(playAmount, coinText);
  return true;
}

}  // namespace tps
