/*
 * Turns C++ data members and methods into named, type-checked entries of a TypeInfo, so code that
 * holds just a Component, a name and some Values can read, write and call them. ValueTraits
 * converts a C++ type to and from Value, ArgTraits builds on it for operation arguments, and
 * TypeBuilder wraps members in closures that use both. The macros at the end define StaticType,
 * which builds the table on its first call, once the base's table exists; a registrar makes that
 * call at program start. A value that does not fit comes back as false with a reason in the error
 * string. The closures cast the Component unchecked, so an entry may be used only on an instance
 * of its own type or a subclass.
 */
#pragma once
// Declaring a component's reflection table. In the component's .cpp:
//
//   TPS_REFLECT(PauseScript, Behaviour) {
//     type.Field("pauseScreen", &PauseScript::pauseScreen);
//     type.Operation("BtnOnPauseClick", &PauseScript::BtnOnPauseClick);
//   }
//
// Fields and operations are named once, here; scene loading, bindings, delayed calls, the scenario
// runner and the console all go through this table.
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/time/Routine.h"

namespace tps {

// Declared but not defined, so reflecting a member whose type has no specialization stops at
// compile time. The second parameter is there for the enable_if specializations, which cover whole
// families such as enums.
template <class T, class = void>
struct ValueTraits;

namespace detail {
// Returns false in every case so that a FromValue can report the mismatch and leave in one
// statement. It replaces whatever the error string held; callers further out then put "item" or
// "argument" prefixes in front.
inline bool Mismatch(std::string& error, const FieldType& want, const Value& got) {
  error = "expected " + want.Describe() + ", got " + got.ToString();
  return false;
}
}  // namespace detail

// The pattern for the plain kinds: the Value must hold exactly this type, and `out` is assigned
// only after that check, so a rejected value leaves the destination as it was.
template <>
struct ValueTraits<bool> {
  static FieldType Type() { return {ValueKind::Bool}; }
  static Value ToValue(bool v) { return v; }
  static bool FromValue(const Value& v, bool& out, std::string& error) {
    if (!v.Is<bool>()) return detail::Mismatch(error, Type(), v);
    out = v.As<bool>();
    return true;
  }
};

template <>
struct ValueTraits<int> {
  static FieldType Type() { return {ValueKind::Int}; }
  static Value ToValue(int v) { return v; }
  static bool FromValue(const Value& v, int& out, std::string& error) {
    if (!v.Is<int>()) return detail::Mismatch(error, Type(), v);
    out = v.As<int>();
    return true;
  }
};

// Enums travel as plain ints, and a mismatch message therefore asks for an int. Any int is
// accepted, including one that matches no named enumerator, so code that switches on a reflected
// enum needs to cope with that.
template <class E>
struct ValueTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
  static FieldType Type() { return {ValueKind::Int}; }
  static Value ToValue(E v) { return static_cast<int>(v); }
  static bool FromValue(const Value& v, E& out, std::string& error) {
    if (!v.Is<int>()) return detail::Mismatch(error, Type(), v);
    out = static_cast<E>(v.As<int>());
    return true;
  }
};

template <>
struct ValueTraits<float> {
  static FieldType Type() { return {ValueKind::Float}; }
  static Value ToValue(float v) { return v; }
  static bool FromValue(const Value& v, float& out, std::string& error) {
    // Looser than the other scalars: it asks whether the value is a number, not whether it holds
    // exactly a float.
    if (!v.IsNumber()) return detail::Mismatch(error, Type(), v);
    out = v.AsNumber();
    return true;
  }
};

template <>
struct ValueTraits<std::string> {
  static FieldType Type() { return {ValueKind::String}; }
  static Value ToValue(const std::string& v) { return v; }
  static bool FromValue(const Value& v, std::string& out, std::string& error) {
    if (!v.Is<std::string>()) return detail::Mismatch(error, Type(), v);
    out = v.As<std::string>();
    return true;
  }
};

template <>
struct ValueTraits<glm::vec2> {
  static FieldType Type() { return {ValueKind::Vec2}; }
  static Value ToValue(const glm::vec2& v) { return v; }
  static bool FromValue(const Value& v, glm::vec2& out, std::string& error) {
    if (!v.Is<glm::vec2>()) return detail::Mismatch(error, Type(), v);
    out = v.As<glm::vec2>();
    return true;
  }
};

template <>
struct ValueTraits<glm::vec3> {
  static FieldType Type() { return {ValueKind::Vec3}; }
  static Value ToValue(const glm::vec3& v) { return v; }
  static bool FromValue(const Value& v, glm::vec3& out, std::string& error) {
    if (!v.Is<glm::vec3>()) return detail::Mismatch(error, Type(), v);
    out = v.As<glm::vec3>();
    return true;
  }
};

template <>
struct ValueTraits<Color> {
  static FieldType Type() { return {ValueKind::Color}; }
  static Value ToValue(const Color& v) { return v; }
  static bool FromValue(const Value& v, Color& out, std::string& error) {
    if (!v.Is<Color>()) return detail::Mismatch(error, Type(), v);
    out = v.As<Color>();
    return true;
  }
};

template <>
struct ValueTraits<GameObjectRef> {
  static FieldType Type() { return {ValueKind::GameObject}; }
  static Value ToValue(const GameObjectRef& v) { return ObjectRefValue{v.GetHandle()}; }
  // Accepts none, a handle to a GameObject or a handle to a component, and stores a GameObject in
  // the last two cases.
  static bool FromValue(const Value& v, GameObjectRef& out, std::string& error) {
    if (v.IsNone()) {
      out = nullptr;
      return true;
    }
    if (!v.Is<ObjectRefValue>()) return detail::Mismatch(error, Type(), v);
    Object* o = Object::Resolve(v.As<ObjectRefValue>().handle);
    // A handle that no longer resolves is treated like none: the write succeeds and the reference
    // becomes null, so success does not promise a non-null reference.
    if (!o) {
      out = nullptr;
      return true;
    }
    if (auto* g = dynamic_cast<GameObject*>(o)) {
      out = g;
      return true;
    }
    // A component stands for its object.
    if (auto* c = dynamic_cast<Component*>(o)) {
      out = &c->gameObject();
      return true;
    }
    return detail::Mismatch(error, Type(), v);
  }
};

template <class C>
struct ValueTraits<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
  // Passes the address of StaticType without calling it. A class with a field of its own type
  // would otherwise re-enter StaticType while its static table is still being initialized.
  static FieldType Type() { return {ValueKind::Component, ValueKind::None, TypeLink(&C::StaticType)}; }
  static Value ToValue(const Ref<C>& v) { return ObjectRefValue{v.GetHandle()}; }
  static bool FromValue(const Value& v, Ref<C>& out, std::string& error) {
    if (v.IsNone()) {
      out = nullptr;
      return true;
    }
    if (!v.Is<ObjectRefValue>()) return detail::Mismatch(error, Type(), v);
    Object* o = Object::Resolve(v.As<ObjectRefValue>().handle);
    if (!o) {
      out = nullptr;
      return true;
    }
    // An object stands for its component of the wanted type.
    if (auto* g = dynamic_cast<GameObject*>(o)) {
      // The object itself was found, so a missing component is an error naming the object's path,
      // unlike none or a dead handle, which give null.
      C* c = g->GetComponent<C>();
      if (!c) {
        error = g->Path() + " has no " + C::StaticType().name;
        return false;
      }
      out = c;
      return true;
    }
    auto* c = dynamic_cast<Component*>(o);
    // The reflected type is checked with IsA first, because the static_cast below checks nothing.
    // A handle to a component of an unrelated type ends here as a mismatch.
    if (!c || !c->Type().IsA(C::StaticType())) return detail::Mismatch(error, Type(), v);
    out = static_cast<C*>(c);
    return true;
  }
};

template <class E>
struct ValueTraits<std::vector<E>> {
  static FieldType Type() {
    // Flattens the item type into the list's own: a vector of Ref<Label> becomes kind List,
    // element Component, with the link to Label kept so that items can be described.
    FieldType element = ValueTraits<E>::Type();
    return {ValueKind::List, element.kind, element.component};
  }
  static Value ToValue(const std::vector<E>& v) {
    Value::List list;
    list.reserve(v.size());
    for (const E& e : v) list.push_back(ValueTraits<E>::ToValue(e));
    return list;
  }
  static bool FromValue(const Value& v, std::vector<E>& out, std::string& error) {
    if (!v.Is<Value::List>()) return detail::Mismatch(error, Type(), v);
    const Value::List& list = v.As<Value::List>();
    // Items are converted into a separate vector and moved to `out` only when all of them fit, so
    // a bad item never leaves a half-written list. Items need a default constructor. Indices in
    // the message count from 0: a wrong third item reads "item 2: expected ...".
    std::vector<E> result(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
      if (!ValueTraits<E>::FromValue(list[i], result[i], error)) {
        error = "item " + std::to_string(i) + ": " + error;
        return false;
      }
    }
    out = std::move(result);
    return true;
  }
};

// std::vector<bool> has no addressable items; lists of flags are lists of ints in our data.

namespace detail {

// Operation arguments: plain values, or pointers and references to objects and components.
template <class A>
struct ArgTraits : ValueTraits<std::remove_cvref_t<A>> {
  using Stored = std::remove_cvref_t<A>;
  // Each stored argument is used for one call only, so it can be moved from: a by-value parameter
  // takes over its contents and a const reference binds to it. A non-const reference parameter
  // cannot bind to the result and does not compile.
  static Stored&& Pass(Stored& s) { return std::move(s); }
};

// Stores a real string because a view owns nothing. The view points into the argument tuple of
// InvokeWith and dies with it, so an operation that keeps the text must copy it.
template <>
struct ArgTraits<std::string_view> : ValueTraits<std::string> {
  using Stored = std::string;
  static std::string_view Pass(Stored& s) { return s; }
};

// Pointer parameters are held as references while converting, then handed over as raw pointers.
// None or a dead handle converts successfully to null, so operations taking pointers must expect
// nullptr.
template <class P>
struct ArgTraits<P*> {
  using Stored = std::conditional_t<std::is_same_v<std::remove_cv_t<P>, GameObject>, GameObjectRef,
                                    Ref<std::remove_cv_t<P>>>;
  static FieldType Type() { return ValueTraits<Stored>::Type(); }
  static bool FromValue(const Value& v, Stored& out, std::string& error) {
    return ValueTraits<Stored>::FromValue(v, out, error);
  }
  static P* Pass(Stored& s) { return s.Get(); }
};

// Converts by the plain type, without const or reference. Raw pointers have no ValueTraits, so an
// operation may take one but cannot return one through here.
template <class R>
Value ReturnToValue(Component& target, R&& result) {
  using Plain = std::remove_cvref_t<R>;
  if constexpr (std::is_same_v<Plain, Routine>) {
    // An operation that makes a routine runs it on its own behaviour when called by name.
    if (auto* b = dynamic_cast<Behaviour*>(&target)) b->StartRoutine(std::move(result));
    // The caller receives an empty Value, neither the routine nor its outcome.
    return {};
  } else {
    return ValueTraits<Plain>::ToValue(result);
  }
}

// The return and argument types of an operation, const or not.
template <class R, class... Args>
struct Signature {};

// Converts the Values into a tuple of typed arguments, then calls the method with them; `I` pairs
// each argument with its slot. `arguments` is indexed without a bounds check, so the caller must
// have compared its size with the parameter count, as AddOperation does.
template <class T, class Method, class R, class... Args, size_t... I>
bool InvokeWith(Method method, Signature<R, Args...>, Component& target,
                [[maybe_unused]] const std::vector<Value>& arguments, Value& result,
                [[maybe_unused]] std::string& error, std::index_sequence<I...>) {
  std::tuple<typename ArgTraits<Args>::Stored...> stored;
  // The fold below converts left to right, and once `ok` is false the rest are skipped, so the
  // error describes the first bad argument. Positions count from 1 here: a wrong second argument
  // gives "argument 2: expected ...".
  bool ok = true;
  ((ok = ok && (ArgTraits<Args>::FromValue(arguments[I], std::get<I>(stored), error) ||
                (error = "argument " + std::to_string(I + 1) + ": " + error, false))),
   ...);
  // Every argument has been converted before the method runs, so a bad one means the method is not
  // called at all.
  if (!ok) return false;
  T& self = static_cast<T&>(target);
  // A void method leaves `result` as the caller passed it.
  if constexpr (std::is_void_v<R>) {
    (self.*method)(ArgTraits<Args>::Pass(std::get<I>(stored))...);
  } else {
    result = ReturnToValue(target, (self.*method)(ArgTraits<Args>::Pass(std::get<I>(stored))...));
  }
  return true;
}

}  // namespace detail

/// Fills a type's reflection table.
template <class T>
class TypeBuilder {
 public:
  // Keeps a reference, so the TypeInfo must outlive the builder. The closures stored in the table
  // do not use the builder, which can go once the table is filled.
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  /// A public data member, read and written directly.
  template <class M, class C>
  TypeBuilder& Field(const char* name, M C::*member) {
    // The pointer to an inherited member names the base that declares it, so `C` may be `T` itself
    // or one of its bases.
    static_assert(std::is_base_of_v<C, T>, "the field belongs to another class");
    info_.fields.push_back(FieldInfo{
        name, ValueTraits<M>::Type(),
        [member](const Component& c) { return ValueTraits<M>::ToValue(static_cast<const T&>(c).*member); },
        [member](Component& c, const Value& v, std::string& error) {
          // Converts straight into the member, with no notice to the object. Use a Property with a
          // setter where a change has to trigger something.
          return ValueTraits<M>::FromValue(v, static_cast<T&>(c).*member, error);
        }});
    return *this;
  }

  /// A read-only field: a value worked out while the game runs (a state, a count), shown to the scenario
  /// runner and the console but never written from scene files, copies or scripts.
  template <class M>
  TypeBuilder& Property(const char* name, M (T::*getter)() const) {
    return AddProperty<M>(name, getter, nullptr);
  }
  template <class M>
  TypeBuilder& Property(const char* name, const M& (T::*getter)() const) {
    // Needed beside the by-value overload: for a getter returning const std::string& this one is
    // the closer match and makes M std::string, the type ValueTraits knows, rather than a
    // reference.
    return AddProperty<M>(name, getter, nullptr);
  }

  /// A field read and written through accessors, for values whose change must be noticed.
  template <class M>
  TypeBuilder& Property(const char* name, M (T::*getter)() const, void (T::*setter)(M)) {
    // Getter and setter must agree on M exactly, since it is deduced from both.
    return AddProperty<M>(name, getter, setter);
  }
  template <class M>
  TypeBuilder& Property(const char* name, const M& (T::*getter)() const, void (T::*setter)(const M&)) {
    return AddProperty<M>(name, getter, setter);
  }

  /// A public operation, callable by name with its arguments.
  template <class R, class C, class... Args>
  TypeBuilder& Operation(const char* name, R (C::*method)(Args...)) {
    // The argument types travel in an empty Signature object so that AddOperation and InvokeWith
    // can deduce them again as a pack.
    return AddOperation<C>(name, method, detail::Signature<R, Args...>{});
  }
  /// A const operation (a question such as `IsDone`), callable by name the same way.
  template <class R, class C, class... Args>
  TypeBuilder& Operation(const char* name, R (C::*method)(Args...) const) {
    return AddOperation<C>(name, method, detail::Signature<R, Args...>{});
  }

  static const TypeInfo& Build(const char* name, const TypeInfo* base, bool concrete,
                               void (*reflect)(TypeBuilder&), const char* source = "") {
    auto* info = new TypeInfo;  // lives for the whole program, like the class it describes
    info->name = name;
    info->source = source;
    info->base = base;
    // The compile-time test keeps `new T()` from being compiled for a class that cannot be
    // default-constructed; `concrete` then lets the macro withhold creation from a base class that
    // could be. In either case `create` stays empty, so test it before calling.
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
      if (concrete) info->create = [] { return std::unique_ptr<Component>(new T()); };
    }
    TypeBuilder builder(*info);
    reflect(builder);
    return *info;
  }

 private:
  template <class C, class Method, class R, class... Args>
  TypeBuilder& AddOperation(const char* name, Method method, detail::Signature<R, Args...> signature) {
    static_assert(std::is_base_of_v<C, T>, "the operation belongs to another class");
    info_.operations.push_back(
        OperationInfo{name,
                      {detail::ArgTraits<Args>::Type()...},
                      [method, signature](Component& target, const std::vector<Value>& arguments,
                                          Value& result, std::string& error) {
                        // This check is what makes the unchecked indexing in InvokeWith valid.
                        // There are no default arguments: an operation with two parameters called
                        // with one value fails with "takes 2 arguments, got 1".
                        if (arguments.size() != sizeof...(Args)) {
                          error = "takes " + std::to_string(sizeof...(Args)) + " arguments, got " +
                                  std::to_string(arguments.size());
                          return false;
                        }
                        // Passes C, the class that declares the method, as the type to cast to.
                        // For two parameters the index sequence is 0, 1.
                        return detail::InvokeWith<C>(method, signature, target, arguments, result, error,
                                                     std::index_sequence_for<Args...>{});
                      }});
    return *this;
  }

  // A null setter makes the field read-only: a write to it changes nothing.
  template <class M, class Getter, class Setter>
  TypeBuilder& AddProperty(const char* name, Getter getter, Setter setter) {
    // Starts with a setter that ignores the value and reports success, so writing a read-only
    // field raises no error; callers that care must look at isReadOnly.
    FieldInfo field{name, ValueTraits<M>::Type(),
                    [getter](const Component& c) {
                      return ValueTraits<M>::ToValue((static_cast<const T&>(c).*getter)());
                    },
                    [](Component&, const Value&, std::string&) { return true; }};
    // Decided at compile time, because the closure in the other branch would not compile with a
    // null setter.
    if constexpr (std::is_null_pointer_v<Setter>) {
      field.isReadOnly = true;
    } else {
      field.set = [setter](Component& c, const Value& v, std::string& error) {
        // Converts into a local first, so the setter runs only with a value that fits. It runs
        // even when the value equals the current one. M must be default-constructible.
        M value{};
        if (!ValueTraits<M>::FromValue(v, value, error)) return false;
        (static_cast<T&>(c).*setter)(value);
        return true;
      };
    }
    info_.fields.push_back(std::move(field));
    return *this;
  }

  TypeInfo& info_;
};

}  // namespace tps

// The static local builds the table once, on first use. BASE_PTR calls the base's StaticType
// before Build runs, so tables come out in the right order whichever source file is initialized
// first. T is pasted into identifiers and must be a plain, unqualified name. The macro ends on a
// function header, so the braces after TPS_REFLECT(PauseScript, Behaviour) become the body of
// TpsReflect_PauseScript. It defines StaticType, so use it once per type, in a .cpp.
#define TPS_REFLECT_IMPL(T, BASE_PTR, CONCRETE)                                          \
  static void TpsReflect_##T(::tps::TypeBuilder<T>& type);                               \
  const ::tps::TypeInfo& T::StaticType() {                                               \
    static const ::tps::TypeInfo& info =                                                 \
        ::tps::TypeBuilder<T>::Build(#T, BASE_PTR, CONCRETE, &TpsReflect_##T, __FILE__); \
    return info;                                                                         \
  }                                                                                      \
  static const ::tps::TypeRegistrar tpsRegistrar_##T(&T::StaticType);                    \
  static void TpsReflect_##T([[maybe_unused]] ::tps::TypeBuilder<T>& type)

/// The reflection table of a concrete component type; `BASE` is its reflected base class.
#define TPS_REFLECT(T, BASE) TPS_REFLECT_IMPL(T, &BASE::StaticType(), true)
/// The table of a base class that is never added by itself.
#define TPS_REFLECT_ABSTRACT(T, BASE) TPS_REFLECT_IMPL(T, &BASE::StaticType(), false)
// For the class at the top of the hierarchy: its null base ends the chain of bases, and its table
// gets no `create`.
#define TPS_REFLECT_ROOT(T) TPS_REFLECT_IMPL(T, nullptr, false)
