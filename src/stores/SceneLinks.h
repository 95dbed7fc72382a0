#pragma once
#include <string_view>
#include <vector>

#include "platform/reflect/Value.h"

namespace tps {

class Component;
class GameObject;

/// How the stores reach behaviours of other parts of the game (the screens manager, the mission
/// tutorial, the player handler) by the names those behaviours answer to, so a store works in any scene
/// that has them and quietly skips what a scene does not have.
class SceneLinks {
 public:
  /// The first active behaviour in the loaded scenes with an operation of that name and argument count.
  static Component* FindAnswering(std::string_view operation, int argumentCount);
  /// The first active behaviour with a bool field of that name.
  static Component* FindWithFlag(std::string_view field);
  /// Calls the operation on the first component of `object` that has it; false when none has.
  static bool CallOn(GameObject* object, std::string_view operation, const std::vector<Value>& arguments,
                     std::string_view context);
  /// Writes the bool field on the first behaviour that has it; false when none has.
  static bool SetFlag(std::string_view field, bool value);
  /// An analytics progression event with status start and `text`.
  static void StoreAnalytic(std::string_view text);
};

}  // namespace tps
