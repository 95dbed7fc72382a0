#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/Value.h"

namespace tps {

class Component;

/// The HUD's way to behaviours of other subsystems that it only knows by name: the mission controller
/// (`GameManagerScript`: `totalHeadshot`, `TriggerAds`) and the ad wrapper (`AdsWrapperScript`:
/// `TriggerAdsByID`, `ShowBanner`, `RemoveBanner`). The HUD works without them: interstitials and the
/// banner then go to the ad service itself, and a headshot has no score to raise. Test scenes point a
/// peer at a stand-in type with `UseMissionControllerType` / `UseAdsWrapperType`.
class HudPeers {
 public:
  /// The live mission controller, or null.
  static Component* MissionController();
  /// The live ad wrapper, or null.
  static Component* AdsWrapper();
  /// Looks for `typeName` in place of the real type; empty goes back to it.
  static void UseMissionControllerType(std::string_view typeName);
  static void UseAdsWrapperType(std::string_view typeName);

  /// Adds `amount` to the controller's `totalHeadshot`; false when there is no controller.
  static bool AddHeadshots(int amount);
  /// Interstitial `placement` through the controller, else the wrapper, else the ad service.
  static void ShowInterstitial(int placement);
  static void ShowBanner();
  static void RemoveBanner();

 private:
  static Component* FindByName(const std::string& typeName);
  static bool Call(Component& target, std::string_view operation, const std::vector<Value>& arguments);
};

}  // namespace tps
