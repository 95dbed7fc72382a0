#pragma once
#include <map>
#include <vector>

#include "platform/services/AdProvider.h"

namespace tps {

/// The ads of this build: the game's own full-screen ad, banner strip, rewarded countdown and anchored
/// ads, kept as state for the UI to draw. All timers run on real time (Time::realtimeSinceStartup), so a
/// slowed or stopped game does not hold an ad open.
class HouseAdProvider : public AdProvider {
 public:
  static constexpr double kInterstitialCloseDelay = 2.0;  // real seconds before the close button works
  static constexpr double kRewardedLoadTime = 0.5;        // real seconds from load to available
  static constexpr double kRewardedLength = 5.0;          // real seconds the video plays

  void Initialize(bool consent) override;
  void Update() override;

  void ShowInterstitial(int placement) override;
  bool IsInterstitialShowing() const override { return interstitial_ >= 0; }
  int InterstitialPlacement() const override { return interstitial_; }
  bool CanCloseInterstitial() const override;
  bool CloseInterstitial() override;

  void ShowBanner() override { banner_ = true; }
  void HideBanner() override { banner_ = false; }
  bool IsBannerShowing() const override { return banner_; }

  void LoadRewarded(int placement) override;
  bool IsRewardedAvailable(int placement) const override;
  bool ShowRewarded(int placement) override;
  int RewardedPlacement() const override { return rewarded_; }
  double RewardedSecondsLeft() const override;

  void ShowNative(int placement, GameObject* anchor) override;
  void HideNative(int placement) override;
  void ShowIcon(const AnchoredAd& icon) override;
  void HideIcon(int placement, GameObject* anchor) override;
  const std::vector<AnchoredAd>& Natives() const override { return natives_; }
  const std::vector<AnchoredAd>& Icons() const override { return icons_; }

  /// True once Initialize ran.
  bool IsInitialized() const { return initialized_; }
  /// The consent Initialize was given; house ads are never personalised either way.
  bool HasConsent() const { return consent_; }

 private:
  bool initialized_ = false;
  bool consent_ = false;
  int interstitial_ = -1;
  double interstitialShownAt_ = 0;
  bool banner_ = false;
  std::map<int, double> loadedRewarded_;  // placement -> real time it becomes available
  int rewarded_ = -1;
  double rewardedEndsAt_ = 0;
  std::vector<AnchoredAd> natives_;
  std::vector<AnchoredAd> icons_;
};

}  // namespace tps
