#pragma once
// The mission behaviours that enemies, the player and the props talk to (the mission controller, the
// screens manager, the level placement manager, the team match controller) are found by their type
// name at run time and reached through their reflection tables, so each side builds without the other
// and a scene without one of them simply skips that step.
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

  /// The first live component of the type named `typeName`, active objects first, then inactive ones;
  /// failing that, one of the type named `typeName` + "StandIn" (the small stand-ins of test scenes).
  /// Null when there is none.
  static Component* Find(std::string_view typeName);

  /// Calls `operation` on the component when it is there; false when it is not or the call failed.
  static bool Call(Component* target, std::string_view operation, const std::vector<Value>& arguments = {},
                   Value* result = nullptr);
  static std::optional<int> GetInt(const Component* target, std::string_view field);
  static bool SetInt(Component* target, std::string_view field, int value);
  /// The object a call returned, or null.
  static GameObject* ObjectOf(const Value& value);
};

}  // namespace tps
