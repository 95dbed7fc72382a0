#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include "platform/time/Coroutine.h"

namespace tps {

/// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { None, NextFrame, ScaledSeconds, RealSeconds, Until };
  Kind kind = Kind::None;
  double due = 0;  // on the scaled or the real clock
  std::function<bool()> condition;
};

/// A timed routine: a C++20 coroutine that a behaviour starts and owns. It waits with
/// `co_await WaitSeconds(s)`, `WaitRealSeconds(s)`, `NextFrame()`, `WaitUntil(condition)` or another
/// routine, and ends when its body returns, when it is stopped, or when its behaviour's object is
/// deactivated or destroyed.
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    coro::coroutine_handle<promise_type> child;   // the routine this one is awaiting
    coro::coroutine_handle<promise_type> parent;  // the routine awaiting this one
    std::exception_ptr error;

    Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      coro::coroutine_handle<> await_suspend(coro::coroutine_handle<promise_type> self) noexcept {
        coro::coroutine_handle<promise_type> parent = self.promise().parent;
        if (!parent) return coro::noop_coroutine();
        parent.promise().child = nullptr;
        return parent;
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
  }
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  /// Hands the coroutine frame to the scheduler.
  Handle Release() { return std::exchange(handle_, nullptr); }

  // Awaiting a routine runs it as a part of the awaiting one.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  template <class P>
  coro::coroutine_handle<> await_suspend(coro::coroutine_handle<P> awaiting) noexcept {
    auto parent = Handle::from_address(awaiting.address());
    handle_.promise().parent = parent;
    parent.promise().child = handle_;
    return handle_;
  }
  void await_resume() {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
  }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = nullptr;
  }
  Handle handle_;
};

/// Identifies a started routine, to stop it.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

namespace detail {
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};
}  // namespace detail

/// Waits `seconds` of scaled game time: slowed or stopped by the time scale.
detail::WaitAwaiter WaitSeconds(double seconds);
/// Waits `seconds` of real time, whatever the time scale.
detail::WaitAwaiter WaitRealSeconds(double seconds);
/// Waits until the next frame's routine step.
detail::WaitAwaiter NextFrame();
/// Checks `condition` once a frame and goes on when it holds.
detail::WaitAwaiter WaitUntil(std::function<bool()> condition);

}  // namespace tps
