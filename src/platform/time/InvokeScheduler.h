#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Handle.h"

namespace tps {

/// Delayed and repeating calls of an operation by name, on scaled time. A repeating call keeps the
/// remainder of a late frame, so its rate does not drift.
class InvokeScheduler {
 public:
  using Caller = std::function<void(Handle owner, const std::string& operation)>;

  /// `repeatRate` <= 0 calls once.
  void Schedule(Handle owner, std::string operation, double due, double repeatRate);
  /// Cancels the owner's calls of `operation`, or all of them when it is empty.
  void Cancel(Handle owner, std::string_view operation = {});
  bool IsScheduled(Handle owner, std::string_view operation = {}) const;
  /// Makes every call that is due at `gameTime`, earliest first.
  void Tick(double gameTime, const Caller& call);
  size_t Count() const { return calls_.size(); }
  void Clear() { calls_.clear(); }

 private:
  struct Call {
    Handle owner;
    std::string operation;
    double due;
    double repeatRate;
    uint64_t order;
    bool cancelled = false;
  };
  std::vector<Call> calls_;
  uint64_t nextOrder_ = 0;
};

}  // namespace tps
