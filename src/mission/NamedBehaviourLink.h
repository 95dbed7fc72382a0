#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/Value.h"

namespace tps {

class Component;
class GameObject;
struct TypeInfo;

/// Reaches the one behaviour of a type known only by its name: a type another subsystem provides (the
/// screens manager, the ad wrapper, the mission clock) is called through its operations and fields by
/// name, so the mission does not include it and works, with a warning, while it is absent. A test
/// scene points the link at a stand-in type with `UseType`.
class NamedBehaviourLink {
 public:
  explicit NamedBehaviourLink(std::string typeName);

  /// Looks for `typeName` from now on; an empty name goes back to the one given at construction.
  void UseType(std::string_view typeName);
  const std::string& typeName() const { return typeName_; }

  /// The registered type, or null when no type has the name.
  const TypeInfo* Type() const;
  /// The live behaviour of the type in the loaded scenes (active first), or null.
  Component* Find() const;
  /// Calls `operation` on `target`; false (and a logged error) when it has no such operation.
  static bool Call(Component& target, std::string_view operation, const std::vector<Value>& arguments,
                   Value* result = nullptr);
  /// A field's value by name; none when the field does not exist.
  static Value Get(const Component& target, std::string_view field);
  /// The object a reference value names, or null.
  static GameObject* AsObject(const Value& value);
  static Component* AsComponent(const Value& value);

 private:
  std::string defaultName_;
  std::string typeName_;
};

}  // namespace tps
