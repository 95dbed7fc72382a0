#pragma once
#include <vector>

#include "platform/services/AnchoredAd.h"

namespace tps {

/// What stands behind AdService: the house ads of this build, or a phone's ad mediation SDK. AdService
/// logs every call and checks presence before it reaches the provider; the provider reports closed and
/// completed ads back through AdService::RaiseInterstitialClosed / RaiseRewardedCompleted. Each operation
/// does what the AdService call of the same name promises.
class AdProvider {
 public:
  virtual ~AdProvider() = default;

  /// Starts the ad networks, with or without the player's consent to personalised ads.
  virtual void Initialize(bool consent) = 0;
  /// Called once a frame on the real clock (timers, expired anchors).
  virtual void Update() = 0;

  virtual void ShowInterstitial(int placement) = 0;
  virtual bool IsInterstitialShowing() const = 0;
  /// The placement of the interstitial on screen, -1 when none.
  virtual int InterstitialPlacement() const = 0;
  virtual bool CanCloseInterstitial() const = 0;
  /// Closes the interstitial when it may be closed; false otherwise.
  virtual bool CloseInterstitial() = 0;

  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual bool IsBannerShowing() const = 0;

  virtual void LoadRewarded(int placement) = 0;
  virtual bool IsRewardedAvailable(int placement) const = 0;
  /// Starts the video of a loaded placement; false when none is ready or one is already playing.
  virtual bool ShowRewarded(int placement) = 0;
  /// The placement of the video playing, -1 when none.
  virtual int RewardedPlacement() const = 0;
  /// Real seconds until the playing video completes, 0 when none plays.
  virtual double RewardedSecondsLeft() const = 0;

  virtual void ShowNative(int placement, GameObject* anchor) = 0;
  virtual void HideNative(int placement) = 0;
  virtual void ShowIcon(const AnchoredAd& icon) = 0;
  virtual void HideIcon(int placement, GameObject* anchor) = 0;
  virtual const std::vector<AnchoredAd>& Natives() const = 0;
  virtual const std::vector<AnchoredAd>& Icons() const = 0;
};

}  // namespace tps
