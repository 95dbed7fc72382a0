#include "platform/services/HouseAdProvider.h"

#include <algorithm>

#include "platform/services/AdService.h"
#include "platform/time/Time.h"

namespace tps {
namespace {

// The same slack the routine waits allow, so 120 frames of 1/60 s make the 2 s they are meant to be.
constexpr double kTolerance = 1e-9;

double Now() {
  return Time::realtimeSinceStartup();
}

bool Reached(double due) {
  return Now() + kTolerance >= due;
}

}  // namespace

void HouseAdProvider::Initialize(bool consent) {
  initialized_ = true;
  consent_ = consent;
}

void HouseAdProvider::Update() {
  auto gone = [](const AnchoredAd& ad) { return !ad.anchor; };
  std::erase_if(natives_, gone);
  std::erase_if(icons_, gone);
  // Last: a listener may stop the service, and this provider with it.
  if (rewarded_ >= 0 && Reached(rewardedEndsAt_)) {
    int placement = rewarded_;
    rewarded_ = -1;
    AdService::RaiseRewardedCompleted(placement);
  }
}

void HouseAdProvider::ShowInterstitial(int placement) {
  // Full-screen ads do not stack: the one on screen stays until it is closed.
  if (interstitial_ >= 0) return;
  interstitial_ = placement;
  interstitialShownAt_ = Now();
}

bool HouseAdProvider::CanCloseInterstitial() const {
  return interstitial_ >= 0 && Reached(interstitialShownAt_ + kInterstitialCloseDelay);
}

bool HouseAdProvider::CloseInterstitial() {
  if (!CanCloseInterstitial()) return false;
  int placement = interstitial_;
  interstitial_ = -1;
  AdService::RaiseInterstitialClosed(placement);
  return true;
}

void HouseAdProvider::LoadRewarded(int placement) {
  // A placement already loading or loaded keeps its time: loading again must not push it back.
  loadedRewarded_.try_emplace(placement, Now() + kRewardedLoadTime);
}

bool HouseAdProvider::IsRewardedAvailable(int placement) const {
  auto it = loadedRewarded_.find(placement);
  return it != loadedRewarded_.end() && Reached(it->second);
}

bool HouseAdProvider::ShowRewarded(int placement) {
  if (rewarded_ >= 0 || !IsRewardedAvailable(placement)) return false;
  loadedRewarded_.erase(placement);  // a video plays once; the next one is loaded again
  rewarded_ = placement;
  rewardedEndsAt_ = Now() + kRewardedLength;
  return true;
}

double HouseAdProvider::RewardedSecondsLeft() const {
  return rewarded_ >= 0 ? std::max(0.0, rewardedEndsAt_ - Now()) : 0.0;
}

void HouseAdProvider::ShowNative(int placement, GameObject* anchor) {
  HideNative(placement);
  natives_.push_back(AnchoredAd{placement, anchor});
}

void HouseAdProvider::HideNative(int placement) {
  std::erase_if(natives_, [&](const AnchoredAd& ad) { return ad.placement == placement; });
}

void HouseAdProvider::ShowIcon(const AnchoredAd& icon) {
  HideIcon(icon.placement, icon.anchor.Get());
  icons_.push_back(icon);
}

void HouseAdProvider::HideIcon(int placement, GameObject* anchor) {
  std::erase_if(icons_,
                [&](const AnchoredAd& ad) { return ad.placement == placement && ad.anchor.Get() == anchor; });
}

}  // namespace tps
