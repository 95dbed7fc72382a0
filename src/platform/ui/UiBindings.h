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
/// `arguments[i]` (a literal: "" for none, 3, 1.5, true, "\"text\""). A binding calls the first
/// component of its target object that has the operation with that many arguments; an object target
/// also takes "SetActive" with a bool. Widgets with a value (sliders, fields, drop-downs) pass it to the
/// bindings whose argument is "" (falling back to an operation without arguments).
class UiBindings {
 public:
  /// Reads an argument literal: empty for none. False with the reason when it is not a value.
  static bool ParseArgument(std::string_view literal, std::optional<Value>& out, std::string& error);

  /// Calls the bindings of `owner`'s event `event` ("onClick") in order; problems are logged with the
  /// owner, the event and the binding's place. Returns how many calls were made.
  static int Invoke(const Component& owner, std::string_view event, const std::vector<GameObjectRef>& targets,
                    const std::vector<std::string>& operations, const std::vector<std::string>& arguments,
                    const Value* passed = nullptr);
};

}  // namespace tps
