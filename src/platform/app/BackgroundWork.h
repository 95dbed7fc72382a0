#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace tps {

/// Work that must go on while the app sleeps in the background (the window minimised: no frames run),
/// such as showing reminders that come due. The window runs it about once a second while it waits.
class BackgroundWork {
 public:
  /// Adds `work` under `name`, or replaces the work of that name.
  static void Add(std::string name, std::function<void()> work);
  static void Remove(std::string_view name);
  /// Runs every piece once, in the order they were added.
  static void Run();
};

}  // namespace tps
