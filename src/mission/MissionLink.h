#pragma once
// The behaviours the mission talks to that other folders provide (the screens manager, the ad wrapper,
// the mission clock, the team match controller, the combat-text overlay) and the mission behaviours the
// props and enemies only ask now and then (the mission controller, the level placement manager) are
// found by their type name at run time and reached through their reflection tables, so each side builds
// without the other and a scene without one of them simply skips that step (or logs it where the step
// matters). Test scenes use small stand-ins named `<Type>StandIn`, taken when the real type is absent.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/reflect/Value.h"

namespace tps {

class GameObject;

class MissionLink {
 public:
  static constexpr std::string_view kMissionController = "GameManagerScript";
  static constexpr std::string_view kScreensManager = "UIManagerScript";
  static constexpr std::string_view kLevelPlacement = "LevelPlacemenetManager";
  static constexpr std::string_view kTeamMatch = "DTMManagerScript";
  static constexpr std::string_view kAdsWrapper = "AdsWrapperScript";
  static constexpr std::string_view kMissionClock = "TimeCalculatorScript";
  static constexpr std::string_view kEnemyHandler = "TPS_EnemyHandlerScript";
  static constexpr std::string_view kCombatTextOverlay = "CombatTextOverlay";

  /// The first live component of the type named `typeName`, active objects first, then inactive ones;
  /// failing that, one of the type `typeName` + "StandIn". Null when there is none.
  static Component* Find(std::string_view typeName);
  /// The same on `object` and its children only.
  static Component* FindIn(GameObject& object, std::string_view typeName);

  /// Calls `operation` on the component when it is there; false when it is not or the call failed.
  static bool Call(Component* target, std::string_view operation, const std::vector<Value>& arguments = {},
                   Value* result = nullptr);
  /// A field's value by name; none when the target or the field is missing.
  static Value Get(const Component* target, std::string_view field);
  static std::optional<int> GetInt(const Component* target, std::string_view field);
  static bool SetInt(Component* target, std::string_view field, int value);
  /// The object (or the component's object) a reference value names, or null.
  static GameObject* ObjectOf(const Value& value);
  static Component* ComponentOf(const Value& value);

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
