#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/reflect/Value.h"

namespace tps {

class Component;
struct TypeInfo;

enum class ValueKind { None, Bool, Int, Float, String, Vec2, Vec3, Color, GameObject, Component, List };

/// A component type known by its accessor, read when first needed: a type's table may name its own
/// type (a field referring to another of its kind) while that table is still being built.
class TypeLink {
 public:
  TypeLink() = default;
  TypeLink(std::nullptr_t) {}
  explicit TypeLink(const TypeInfo& (*staticType)()) : staticType_(staticType) {}
  const TypeInfo* get() const { return staticType_ ? &staticType_() : nullptr; }
  operator const TypeInfo*() const { return get(); }
  const TypeInfo* operator->() const { return get(); }
  const TypeInfo& operator*() const { return *get(); }

 private:
  const TypeInfo& (*staticType_)() = nullptr;
};

/// The declared type of a field or an operation argument.
struct FieldType {
  FieldType() = default;
  FieldType(ValueKind kind_, ValueKind element_ = ValueKind::None, TypeLink component_ = {})
      : kind(kind_), element(element_), component(component_) {}

  ValueKind kind = ValueKind::None;
  ValueKind element = ValueKind::None;  // for lists
  TypeLink component;                   // for component references and lists of them
  /// "int", "float", "list of Label", "reference to AudioSource"...
  std::string Describe() const;
  /// The type of one list item.
  FieldType Element() const { return FieldType{element, ValueKind::None, component}; }
};

struct FieldInfo {
  std::string name;
  FieldType type;
  std::function<Value(const Component&)> get;
  /// Writes the field; false with a reason when the value does not fit its type. A read-only field's
  /// value is worked out at run time: writing it changes nothing, and scene files, copies and scripts
  /// leave it alone.
  std::function<bool(Component&, const Value&, std::string& error)> set;
  bool isReadOnly = false;

  bool readOnly() const { return isReadOnly; }
};

struct OperationInfo {
  std::string name;
  std::vector<FieldType> parameters;
  /// Calls the operation; false with a reason when the arguments do not fit.
  std::function<bool(Component&, const std::vector<Value>&, Value& result, std::string& error)> invoke;
};

/// The reflection table of a component type: its name, base, fields and public operations, declared once
/// next to the class with TPS_REFLECT.
struct TypeInfo {
  std::string name;
  const TypeInfo* base = nullptr;
  /// The source file that declares the table, as the compiler named it (docs list it).
  std::string source;
  std::function<std::unique_ptr<Component>()> create;  // empty for abstract types
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;

  bool IsA(const TypeInfo& other) const;
  /// Searches this type, then its bases.
  const FieldInfo* FindField(std::string_view fieldName) const;
  /// An operation by name, with `argumentCount` parameters (any count when negative).
  const OperationInfo* FindOperation(std::string_view operationName, int argumentCount = -1) const;
  /// Every field of this type and its bases, bases first.
  std::vector<const FieldInfo*> AllFields() const;

  /// The registered type with that name, or null.
  static const TypeInfo* Find(std::string_view typeName);
  static const std::vector<const TypeInfo*>& All();
  static void Register(const TypeInfo& type);
};

/// Registers a type's table when the program starts.
struct TypeRegistrar {
  explicit TypeRegistrar(const TypeInfo& (*staticType)()) { TypeInfo::Register(staticType()); }
};

}  // namespace tps

namespace tps {

/// The every-frame hooks a behaviour class overrides (bits), so the frame's passes skip the others.
inline constexpr uint8_t kHookUpdate = 1;
inline constexpr uint8_t kHookFixedUpdate = 2;
inline constexpr uint8_t kHookLateUpdate = 4;
inline constexpr uint8_t kAllFrameHooks = 7;

namespace detail {
template <class C>
constexpr C* DeclaringClass(void (C::*)()) {
  return nullptr;
}
template <class Root, class Update, class Fixed, class Late>
constexpr uint8_t FrameHooksFrom(Update update, Fixed fixed, Late late) {
  auto own = [](auto hook) { return !std::is_same_v<decltype(DeclaringClass(hook)), Root*>; };
  return static_cast<uint8_t>((own(update) ? kHookUpdate : 0) | (own(fixed) ? kHookFixedUpdate : 0) |
                              (own(late) ? kHookLateUpdate : 0));
}
}  // namespace detail

}  // namespace tps

/// Inside a component class: declares its reflection table accessors. `FrameHooks` tells which frame
/// hooks the class itself (not an unreflected subclass, which gets all) overrides.
#define TPS_TYPE(T)                                                                                       \
 public:                                                                                                  \
  static const ::tps::TypeInfo& StaticType();                                                             \
  const ::tps::TypeInfo& Type() const override {                                                          \
    return StaticType();                                                                                  \
  }                                                                                                       \
  uint8_t FrameHooks() const override {                                                                   \
    return typeid(*this) == typeid(T) ? TpsFrameHooks<>() : ::tps::kAllFrameHooks;                        \
  }                                                                                                       \
                                                                                                          \
 private:                                                                                                 \
  template <class Self = T>                                                                               \
  uint8_t TpsFrameHooks() const {                                                                         \
    if constexpr (requires { typename Self::TpsHookRoot; })                                               \
      return ::tps::detail::FrameHooksFrom<typename Self::TpsHookRoot>(&Self::Update, &Self::FixedUpdate, \
                                                                       &Self::LateUpdate);                \
    else                                                                                                  \
      return 0;                                                                                           \
  }                                                                                                       \
                                                                                                          \
 private:
