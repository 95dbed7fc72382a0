/*
 * Holds the log in one static state, built on first use and shared by all the methods. Write keeps
 * the line, counts it if it is an error, echoes it, then calls the listener; the other methods
 * read or change that same state.
 */
#include "platform/device/Log.h"

#include <cstdio>

namespace tps {
namespace {

// Old lines are dropped past this many so a long run cannot grow without end.
constexpr size_t kKeptLines = 20000;

struct LogState {
  std::vector<std::string> lines;
  bool echo = true;
  int errors = 0;
  std::function<void(LogLevel, std::string_view)> listener;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    default: return "";
  }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  LogState& s = State();
  // At 20000 kept lines the oldest 10000 go in one erase, so the rest are shifted once per 10000
  // writes and not on each one.
  if (s.lines.size() >= kKeptLines) s.lines.erase(s.lines.begin(), s.lines.begin() + kKeptLines / 2);
  s.lines.emplace_back(message);
  if (level == LogLevel::Error) ++s.errors;
  // A string_view need not end in a null byte, so its length is passed as the precision.
  if (s.echo) std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
  if (s.listener) s.listener(level, message);
}

bool Log::Contains(std::string_view text) {
  for (const std::string& line : State().lines)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

// Leaves the error count as it was.
void Log::Clear() { State().lines.clear(); }
const std::vector<std::string>& Log::Lines() { return State().lines; }
int Log::ErrorCount() { return State().errors; }
void Log::SetEcho(bool echo) { State().echo = echo; }
void Log::SetListener(std::function<void(LogLevel, std::string_view)> listener) {
  State().listener = std::move(listener);
}

}  // namespace tps
