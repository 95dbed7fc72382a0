#pragma once
#include <future>
#include <type_traits>
#include <utility>

namespace tps {

/// Starts `work` on a worker thread, for start-up work that needs nothing the main thread is making
/// meanwhile (the window, the GL context). A page has no threads: there the work runs when its result
/// is first asked for. The work must not log or touch shared state; it hands everything back.
template <class Work>
std::future<std::invoke_result_t<std::decay_t<Work>>> RunAhead(Work&& work) {
#if defined(__EMSCRIPTEN__)
  return std::async(std::launch::deferred, std::forward<Work>(work));
#else
  return std::async(std::launch::async, std::forward<Work>(work));
#endif
}

}  // namespace tps
