#pragma once
#include <stdexcept>
#include <string>

#include "platform/core/Handle.h"

namespace tps {

/// Base of everything a handle can point at: game objects and components.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Handle GetHandle() const { return handle_; }
  /// Resolves a handle; null once the object has been destroyed.
  static Object* Resolve(Handle handle);
  /// Number of live objects, for leak checks in tests.
  static size_t LiveCount();

 private:
  Handle handle_;
};

/// Thrown when game code uses a reference that reads as none. The engine catches it where it calls a
/// hook, a routine or an operation, logs it with the place, and goes on with the frame.
class NoneReferenceError : public std::logic_error {
 public:
  explicit NoneReferenceError(const std::string& what) : std::logic_error(what) {}
};

[[noreturn]] void ThrowNoneReference(const char* typeName);

}  // namespace tps
