#pragma once
#include <string>

#include "platform/reflect/Reflect.h"

namespace tps {

/// A picture by name: a generated image in the game's atlas. Empty means none. Scene files and scripts
/// write it as its name.
struct SpriteRef {
  std::string name;
  bool IsNone() const { return name.empty(); }
  friend bool operator==(const SpriteRef&, const SpriteRef&) = default;
};

template <>
struct ValueTraits<SpriteRef> {
  static FieldType Type() { return {ValueKind::String}; }
  static Value ToValue(const SpriteRef& v) { return v.name; }
  static bool FromValue(const Value& v, SpriteRef& out, std::string& error) {
    if (v.IsNone()) {
      out = {};
      return true;
    }
    if (!v.Is<std::string>()) return detail::Mismatch(error, Type(), v);
    out.name = v.As<std::string>();
    return true;
  }
};

}  // namespace tps
