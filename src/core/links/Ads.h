#pragma once
#include <string_view>

namespace tps {

/// Requests through the loaded ad wrapper, or straight to the services when there is none (a mission
/// opened without the first scene, a test scene).
class Ads {
 public:
  static void ShowInterstitial(int placement);
  /// The service's banner is only asked for when the service is there.
  static void ShowBanner();
  static void RemoveBanner();
  /// A progression event with status start.
  static void StoreAnalytic(std::string_view text);
};

}  // namespace tps
