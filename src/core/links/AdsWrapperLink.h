#pragma once
#include <string>

namespace tps {

/// The ad wrapper as the rest of the game reaches it (implemented by `AdsWrapperScript`): interstitials,
/// the banner and analytics progress events. Callers use `Ads` (Ads.h), which falls back to the ad and
/// analytics services themselves when no wrapper is loaded.
class AdsWrapperLink {
 public:
  virtual void TriggerAdsByID(int adsID) = 0;
  virtual void ShowBanner() = 0;
  virtual void RemoveBanner() = 0;
  virtual void StoreAnalytic(std::string data) = 0;

 protected:
  ~AdsWrapperLink() = default;
};

}  // namespace tps
