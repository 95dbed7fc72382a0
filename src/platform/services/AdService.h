#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/services/AdProvider.h"

namespace tps {

class HouseAdProvider;

/// The ad mediation service as the game calls it. Each call writes one log line (`ads: interstitial 3`,
/// `ads: banner show`...) and goes to the provider: the house ads unless a phone's SDK was given to
/// Start. While the service is not running (not started, or stopped) it is absent: calls do nothing.
class AdService {
 public:
  using ListenerId = int;
  using Listener = std::function<void(int placement)>;

  /// Makes the service present, with the house ads or with `provider` in their place.
  static void Start(std::unique_ptr<AdProvider> provider = nullptr);
  /// Makes the service absent and forgets its state and listeners.
  static void Stop();
  /// True while the service runs.
  static bool IsPresent();
  /// Advances the provider's real-time timers; the services system calls it once a frame.
  static void Update();

  /// Starts the ad networks; logs `ads: init consent=1` (or 0).
  static void Initialize(bool consent);

  /// Shows the full-screen ad of `placement` (`ads: interstitial N`); one on screen at a time.
  static void ShowInterstitial(int placement);
  /// True while the full-screen ad is on screen.
  static bool IsInterstitialShowing();
  /// The placement on screen, -1 when none.
  static int InterstitialPlacement();
  /// True once the full-screen ad has been on screen long enough (real time) to be closed.
  static bool CanCloseInterstitial();
  /// Closes the full-screen ad when it may be closed and tells the closed listeners; false otherwise.
  static bool CloseInterstitial();

  /// Shows the banner strip (`ads: banner show`).
  static void ShowBanner();
  /// Hides the banner strip (`ads: banner hide`).
  static void HideBanner();
  /// True while the banner strip shows.
  static bool IsBannerShowing();

  /// Asks for a rewarded video of `placement` (`ads: rewarded load N`); it becomes available shortly.
  static void LoadRewarded(int placement);
  /// True when a video of `placement` is loaded and ready to show.
  static bool IsRewardedAvailable(int placement);
  /// Plays the ready video of `placement` (`ads: rewarded show N`); false when none is ready or one
  /// already plays. At its end the completed listeners hear the placement.
  static bool ShowRewarded(int placement);
  /// True while a rewarded video plays.
  static bool IsRewardedShowing();
  /// The placement playing, -1 when none.
  static int RewardedPlacement();
  /// Real seconds left of the video playing (the countdown), 0 when none plays.
  static double RewardedSecondsLeft();

  /// Shows the native ad of `placement` at `anchor` (`ads: native N`); a placement shows in one place.
  static void ShowNative(int placement, GameObject* anchor);
  /// Hides the native ad of `placement` (`ads: native hide N`).
  static void HideNative(int placement);
  /// Shows an icon ad of `placement` at `anchor` (`ads: icon N`).
  static void ShowIcon(int placement, GameObject* anchor, int animationType, bool infinite);
  /// Removes the icon ad of `placement` at `anchor` (`ads: icon hide N`).
  static void HideIcon(int placement, GameObject* anchor);
  /// The native ads on screen, in the order they were shown (ads of destroyed anchors leave).
  static const std::vector<AnchoredAd>& NativeAds();
  /// The icon ads on screen, in the order they were shown.
  static const std::vector<AnchoredAd>& IconAds();

  /// Calls `listener` with the placement each time a full-screen ad is closed.
  static ListenerId AddInterstitialClosedListener(Listener listener);
  /// Calls `listener` with the placement each time a rewarded video is watched to the end.
  static ListenerId AddRewardedCompletedListener(Listener listener);
  /// Forgets a listener; unknown ids are ignored.
  static void RemoveListener(ListenerId id);

  /// For providers: a full-screen ad was closed (`ads: interstitial closed N`).
  static void RaiseInterstitialClosed(int placement);
  /// For providers: a rewarded video was watched to the end (`ads: rewarded completed N`).
  static void RaiseRewardedCompleted(int placement);

  /// The running provider, or null while absent.
  static AdProvider* Provider();
  /// The running provider when it is the house ads, else null.
  static HouseAdProvider* House();
};

}  // namespace tps
