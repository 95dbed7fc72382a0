#pragma once
#include <string>

#include "core/links/AdsWrapperLink.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace tps {

/// The banner as the ad service knows it: an id and the service's banner kind.
struct BannerView {
  int id = 0;
  int type = 0;
};

/// The one place the game asks for interstitials, the banner and analytics progress events. Made
/// persistent when created, so `Instance` stays usable in the menu and in every mission.
class AdsWrapperScript : public Behaviour, public AdsWrapperLink {
  TPS_TYPE(AdsWrapperScript)
 public:
  /// The newest wrapper; an older one is destroyed when a newer one is made.
  static Ref<AdsWrapperScript> Instance;

  BannerView bannerView;

  void Awake() override;

  void TriggerAdsByID(int adsID) override;
  void ShowBanner() override;
  void RemoveBanner() override;
  void StoreAnalytic(std::string data) override;
};

}  // namespace tps
