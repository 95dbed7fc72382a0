#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/core/Object.h"

namespace tps {

template <class T>
struct TypeNameOf {
  static const char* Get() { return "object"; }
};

/// A safe reference to a game object or component. It reads as none once the target is destroyed;
/// dereferencing none throws NoneReferenceError, which the engine reports with the hook it came from.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : handle_(target ? target->GetHandle() : Handle{}) {}
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const std::unique_ptr<U>& owned) : Ref(owned.get()) {}

  /// The target, or null when none or destroyed.
  T* Get() const { return static_cast<T*>(Object::Resolve(handle_)); }
  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }
  explicit operator bool() const { return Get() != nullptr; }
  Handle GetHandle() const { return handle_; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

 private:
  T* Checked() const {
    T* target = Get();
    if (!target) ThrowNoneReference(TypeNameOf<T>::Get());
    return target;
  }
  Handle handle_;
};

}  // namespace tps
