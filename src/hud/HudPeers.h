#pragma once
#include <string_view>
#include <vector>

#include "platform/reflect/Value.h"

namespace tps {

class Component;

/// The HUD's way to behaviours of other subsystems that it knows only by their type's name: the mission
/// controller (`totalHeadshot`, `TriggerAds`) and the ad wrapper (`TriggerAdsByID`, `ShowBanner`,
/// `RemoveBanner`). The HUD works without them: interstitials and the banner then go to the ad service
/// itself, and a headshot has no score to raise.
class HudPeers {
 public:
  /// The live behaviour of the type named `typeName` in the loaded scenes (active ones first), or null.
  static Component* Find(std::string_view typeName);
  /// Adds `amount` to the controller's `totalHeadshot`; false when there is no controller.
  static bool AddHeadshots(std::string_view controllerType, int amount);
  /// Interstitial `placement` through the controller, else the wrapper, else the ad service.
  static void ShowInterstitial(std::string_view controllerType, std::string_view wrapperType, int placement);
  static void ShowBanner(std::string_view wrapperType);
  static void RemoveBanner(std::string_view wrapperType);

 private:
  static bool Call(Component& target, std::string_view operation, const std::vector<Value>& arguments);
};

}  // namespace tps
