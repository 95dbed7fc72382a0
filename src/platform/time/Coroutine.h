#pragma once
// The coroutine library types the routines use. GCC and newer libc++ have <coroutine>; the libc++ of the
// web build (Emscripten 3.1.6, clang 14) has only <experimental/coroutine>, whose traits clang 14 accepts
// for C++20 coroutines.
#if __has_include(<coroutine>)
#include <coroutine>
namespace tps::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
}  // namespace tps::coro
#else
#include <experimental/coroutine>
namespace tps::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
}  // namespace tps::coro
#endif
