#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tps {

enum class LogLevel { Info, Warning, Error };

/// The console log. Lines go to standard error with their level and are kept in memory so scripts and
/// tests can look for them. Messages are the game's own texts: callers pass them exactly as they must read.
class Log {
 public:
  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }
  static void Write(LogLevel level, std::string_view message);

  /// True when any kept line contains `text`.
  static bool Contains(std::string_view text);
  /// Forgets the kept lines (the console output stays).
  static void Clear();
  static const std::vector<std::string>& Lines();
  static int ErrorCount();

  /// Echo to standard error on or off (tests and benchmarks switch it off).
  static void SetEcho(bool echo);
  /// A listener sees every line as it is written (the debug console uses it).
  static void SetListener(std::function<void(LogLevel, std::string_view)> listener);
};

}  // namespace tps
