#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/reflect/Value.h"

namespace tps {

class Component;

/// The calls a widget makes when it is used, kept as three parallel reflected lists so scene files can
/// hold them: for binding i, `targets[i]` (an object), `operations[i]` (an operation name) and
/// `arguments[i]` (a literal: "" for none, 3, 1.5, true, "\"text\"", an object by its path
/// "/Level1/Target", or several of these separated by commas). A binding calls the first component of
/// its target object that has the operation with that many arguments; an object target also takes
/// "SetActive" with a bool. Widgets with a value (sliders, fields, drop-downs) pass it to the bindings
/// whose argument is "" (falling back to an operation without arguments).
class UiBindings {
 public:
  /// Reads a one-value argument literal: empty for none. False with the reason when it is not a value.
  static bool ParseArgument(std::string_view literal, std::optional<Value>& out, std::string& error);
  /// Reads an argument literal of any number of values (none for ""); object paths are looked up in the
  /// current world. False with the reason when a value is not one, or names no object.
  static bool ParseArguments(std::string_view literal, std::vector<Value>& out, std::string& error);
  /// How many values an argument literal holds (commas outside quotes, plus one; 0 for "").
  static int CountArguments(std::string_view literal);

  /// Calls the bindings of `owner`'s event `event` ("onClick") in order; problems are logged with the
  /// owner, the event and the binding's place. Returns how many calls were made.
  static int Invoke(const Component& owner, std::string_view event, const std::vector<GameObjectRef>& targets,
                    const std::vector<std::string>& operations, const std::vector<std::string>& arguments,
                    const Value* passed = nullptr);
};

}  // namespace tps
