#include "platform/time/InvokeScheduler.h"

#include <algorithm>

#include "platform/core/Object.h"

namespace tps {
namespace {
constexpr double kTolerance = 1e-9;
}

void InvokeScheduler::Schedule(Handle owner, std::string operation, double due, double repeatRate) {
  calls_.push_back(Call{owner, std::move(operation), due, repeatRate, nextOrder_++});
}

void InvokeScheduler::Cancel(Handle owner, std::string_view operation) {
  for (Call& c : calls_)
    if (c.owner == owner && (operation.empty() || c.operation == operation)) c.cancelled = true;
}

bool InvokeScheduler::IsScheduled(Handle owner, std::string_view operation) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
    return !c.cancelled && c.owner == owner && (operation.empty() || c.operation == operation);
  });
}

void InvokeScheduler::Tick(double gameTime, const Caller& call) {
  std::erase_if(calls_, [](const Call& c) { return c.cancelled || !Object::Resolve(c.owner); });
  // What is due now, in time order; calls scheduled by these calls wait for a later tick, and a call
  // cancelled by an earlier one in this tick is not made.
  std::vector<std::pair<double, uint64_t>> due;
  for (const Call& c : calls_)
    if (c.due <= gameTime + kTolerance) due.emplace_back(c.due, c.order);
  std::sort(due.begin(), due.end());
  for (const auto& entry : due) {
    const uint64_t order = entry.second;
    auto it = std::find_if(calls_.begin(), calls_.end(), [order](const Call& c) { return c.order == order; });
    if (it == calls_.end() || it->cancelled) continue;
    Handle owner = it->owner;
    std::string operation = it->operation;
    if (it->repeatRate > 0) {
      it->due += it->repeatRate;
      // A frame much longer than the rate makes one call, not a burst.
      if (it->due <= gameTime + kTolerance) it->due = gameTime + it->repeatRate;
    } else {
      it->cancelled = true;
    }
    call(owner, operation);
  }
  std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

}  // namespace tps
