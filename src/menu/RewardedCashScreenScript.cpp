/*
 * Requests a rewarded video when the screen is enabled, shows it on a button press and pays coins
 * when the ad service reports it complete. The completion listener is added on the first enable
 * and lives until OnDestroy, so it outlasts the screen being hidden. Without an ad service, both
 * enabling and the button do nothing.
 */
#include "menu/RewardedCashScreenScript.h"

#include "core/MMStatsHolder.h"
#include "platform/reflect/Reflect.h"
#include "platform/services/AdService.h"
#include "platform/ui/Label.h"

namespace tps {

TPS_REFLECT(RewardedCashScreenScript, Behaviour) {
  using R = RewardedCashScreenScript;
  type.Field("sceneID", &R::sceneID)
      .Field("rewardedAmount", &R::rewardedAmount)
      .Field("coinCashTM", &R::coinCashTM)
      .Field("btnNotAvailable", &R::btnNotAvailable);
  type.Operation("BtnOnShowVideoClick", &R::BtnOnShowVideoClick)
      .Operation("onRewardedVideoCompleted", &R::onRewardedVideoCompleted);
}

void RewardedCashScreenScript::OnEnable() {
  if (!AdService::IsPresent()) return;
  AdService::LoadRewarded(sceneID);
  // The screen can be enabled many times; a second listener would pay twice for one video.
  if (listener_ == 0) {
    // The callback holds a Ref it can test, not a bare pointer, since it may run after the screen
    // is gone.
    Ref<RewardedCashScreenScript> self = this;
    // Videos of other placements (a store's, say) are not this screen's to pay.
    listener_ = AdService::AddRewardedCompletedListener([self](int placement) {
      if (self && placement == self->sceneID) self->onRewardedVideoCompleted();
    });
  }
  if (!AdService::IsRewardedAvailable(sceneID) && btnNotAvailable) btnNotAvailable->SetActive(true);
}

void RewardedCashScreenScript::OnDestroy() {
  if (listener_ != 0) AdService::RemoveListener(listener_);
  listener_ = 0;
}

void RewardedCashScreenScript::BtnOnShowVideoClick() {
  if (!AdService::IsPresent()) return;
  AdService::LoadRewarded(sceneID);
  AdService::ShowRewarded(sceneID);
}

void RewardedCashScreenScript::onRewardedVideoCompleted() {
  if (MMStatsHolder* wallet = MMStatsHolder::Instance.Get()) {
    // Booked at once; the count-up runs on this screen and stops if it closes.
    Routine countUp = wallet->AddTotalCoins(rewardedAmount, coinCashTM);
    // The listener also fires while the screen is hidden; the coins are then booked without a
    // count-up.
    if (gameObject().activeInHierarchy()) StartRoutine(std::move(countUp));
  }
  // Asks for the next video right away, even when there was no wallet to pay into.
  AdService::LoadRewarded(sceneID);
}

}  // namespace tps
