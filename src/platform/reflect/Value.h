#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Handle.h"

namespace tps {

/// A reference as reflection sees it: the handle of a game object or a component.
struct ObjectRefValue {
  Handle handle;
  friend bool operator==(const ObjectRefValue&, const ObjectRefValue&) = default;
};

/// A dynamically typed value: what scene files, scripts, bindings and the console read and write.
struct Value {
  using List = std::vector<Value>;
  std::variant<std::monostate, bool, int, float, std::string, glm::vec2, glm::vec3, Color, ObjectRefValue, List>
      data;

  Value() = default;
  Value(bool v) : data(v) {}
  Value(int v) : data(v) {}
  Value(float v) : data(v) {}
  Value(std::string v) : data(std::move(v)) {}
  Value(const char* v) : data(std::string(v)) {}
  Value(glm::vec2 v) : data(v) {}
  Value(glm::vec3 v) : data(v) {}
  Value(Color v) : data(v) {}
  Value(ObjectRefValue v) : data(v) {}
  Value(List v) : data(std::move(v)) {}

  bool IsNone() const { return std::holds_alternative<std::monostate>(data); }
  template <class T>
  bool Is() const {
    return std::holds_alternative<T>(data);
  }
  template <class T>
  const T& As() const {
    return std::get<T>(data);
  }
  /// Numbers read as float whether they were written as int or float.
  bool IsNumber() const { return Is<int>() || Is<float>(); }
  float AsNumber() const { return Is<int>() ? static_cast<float>(As<int>()) : As<float>(); }
  /// A reference that resolves to nothing (an explicit none or a destroyed target).
  bool IsNoneRef() const;

  /// Human-readable form for messages and the console: 12, 1.5, "text", true, (1, 2, 3), none, [a, b].
  std::string ToString() const;
  friend bool operator==(const Value&, const Value&) = default;
};

}  // namespace tps
