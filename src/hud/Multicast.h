#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace tps {

/// A list of subscribers raised together, in the order they subscribed. A subscriber may subscribe or
/// unsubscribe others (or itself) while it is being raised; the ones added then wait for the next raise.
template <class... Args>
class Multicast {
 public:
  using Subscriber = std::function<void(Args...)>;

  /// Adds a subscriber; the id takes it out again.
  int Add(Subscriber subscriber) {
    subscribers_.push_back({++lastId_, std::move(subscriber)});
    return lastId_;
  }
  void Remove(int id) {
    for (auto it = subscribers_.begin(); it != subscribers_.end(); ++it)
      if (it->first == id) {
        subscribers_.erase(it);
        return;
      }
  }
  void Raise(Args... args) const {
    const std::vector<std::pair<int, Subscriber>> now = subscribers_;
    for (const auto& [id, subscriber] : now)
      if (subscriber) subscriber(args...);
  }
  size_t size() const { return subscribers_.size(); }

 private:
  std::vector<std::pair<int, Subscriber>> subscribers_;
  int lastId_ = 0;
};

}  // namespace tps
