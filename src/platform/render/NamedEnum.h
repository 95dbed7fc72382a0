#pragma once
// Enums that scene files and scripts write by name ("box", "point"). A type opts in by declaring
// `std::span<const std::string_view> EnumNames(E)` next to it, listing the names in value order.
#include <span>
#include <string>
#include <string_view>

#include "platform/reflect/Reflect.h"

namespace tps {

/// The name of `value`, or "" when it is out of range.
template <class E>
std::string_view EnumName(E value) {
  auto names = EnumNames(E{});
  const auto index = static_cast<size_t>(value);
  return index < names.size() ? names[index] : std::string_view();
}

/// Reads `name` into `out`; false when no value has that name.
template <class E>
bool EnumFromName(std::string_view name, E& out) {
  auto names = EnumNames(E{});
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) {
      out = static_cast<E>(i);
      return true;
    }
  return false;
}

/// "box, capsule, ..." for messages.
template <class E>
std::string EnumNameList() {
  std::string list;
  for (std::string_view name : EnumNames(E{})) list += (list.empty() ? "" : ", ") + std::string(name);
  return list;
}

/// Reflection of a named enum: a string in files and scripts, refused with the known names otherwise.
template <class E>
struct NamedEnumTraits {
  static FieldType Type() { return {ValueKind::String}; }
  static Value ToValue(E v) { return std::string(EnumName(v)); }
  static bool FromValue(const Value& v, E& out, std::string& error) {
    if (v.Is<std::string>() && EnumFromName(v.As<std::string>(), out)) return true;
    error = "expected one of " + EnumNameList<E>() + ", got " + v.ToString();
    return false;
  }
};

}  // namespace tps
