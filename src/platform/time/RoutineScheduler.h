#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/time/Clock.h"
#include "platform/time/Routine.h"

namespace tps {

/// Runs the started routines of every behaviour, in start order, once a frame.
class RoutineScheduler {
 public:
  using ErrorReporter = std::function<void(Handle owner, const std::string& what)>;

  explicit RoutineScheduler(ErrorReporter report) : report_(std::move(report)) {}
  ~RoutineScheduler();

  /// Runs the routine up to its first wait, then keeps it until it ends.
  RoutineHandle Start(Handle owner, Routine routine);
  void Stop(RoutineHandle routine);
  void StopAllOf(Handle owner);
  bool IsRunning(RoutineHandle routine) const;
  /// Resumes every routine whose wait is over.
  void Tick(const Clock& clock);
  size_t Count() const;
  void Clear();

 private:
  struct Entry {
    uint64_t id;
    Handle owner;
    Routine::Handle root;
    bool stopped = false;
  };
  bool Resume(size_t index);
  void Sweep();

  ErrorReporter report_;
  std::vector<Entry> entries_;
  uint64_t nextId_ = 1;
  int running_ = 0;  // nesting depth of Resume, so frames are never destroyed while they run
};

}  // namespace tps
