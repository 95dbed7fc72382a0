#pragma once
#include <string_view>

#include "mission/NamedBehaviourLink.h"

namespace tps {

class GameObject;

/// What the mission asks of behaviours other subsystems provide, by the names those behaviours carry:
/// the in-mission screens manager (`UIManagerScript`: `TriggerScreen`, `Screens`, `isGamePause`), the ad
/// wrapper (`AdsWrapperScript`: `TriggerAdsByID`, `StoreAnalytic`), the mission clock
/// (`TimeCalculatorScript.timerText`) and the enemy behaviour (`TPS_EnemyHandlerScript.health`).
class MissionLinks {
 public:
  static NamedBehaviourLink& ScreensManager();
  static NamedBehaviourLink& AdsWrapper();
  static NamedBehaviourLink& MissionClock();
  static NamedBehaviourLink& EnemyHandler();

  /// Asks the screens manager for screen `screenID` after `realSeconds`; an error line when there is none.
  static void TriggerScreen(int screenID, float realSeconds);
  /// `Screens[screenID]` of the screens manager, or null.
  static GameObject* Screen(int screenID);
  /// The screens manager's `isGamePause`; false without one.
  static bool IsGamePause();
  /// Interstitial `placement` through the ad wrapper, or the ad service itself when the scene has none.
  static void ShowInterstitial(int placement);
  /// A progression event with status start, through the ad wrapper when there is one.
  static void StoreAnalytic(std::string_view text);
  /// The mission clock's text, empty without a clock.
  static std::string MissionTime();
};

}  // namespace tps
