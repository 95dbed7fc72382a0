#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/device/Log.h"

namespace tps {

/// A list of named game hooks run in registration order. Adding a name that is already there replaces
/// that hook in its place, so registering twice never runs a rule twice. A hook that throws (a none
/// reference in game code) is logged with its list and name, and the hooks after it still run.
template <class... Args>
class KitHooks {
 public:
  using Hook = std::function<void(Args...)>;

  explicit KitHooks(std::string listName) : listName_(std::move(listName)) {}

  /// Adds `hook` under `name`, or replaces the hook of that name.
  void Add(std::string name, Hook hook) {
    auto shared = std::make_shared<const Hook>(std::move(hook));
    for (Entry& e : entries_)
      if (e.name == name) {
        e.hook = std::move(shared);
        return;
      }
    entries_.push_back({std::move(name), std::move(shared)});
  }
  /// False when there is no hook of that name.
  bool Remove(std::string_view name) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (it->name == name) {
        entries_.erase(it);
        return true;
      }
    return false;
  }
  void Clear() { entries_.clear(); }
  bool Has(std::string_view name) const {
    for (const Entry& e : entries_)
      if (e.name == name) return true;
    return false;
  }
  size_t size() const { return entries_.size(); }
  /// The names in running order.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Entry& e : entries_) names.push_back(e.name);
    return names;
  }

  /// Runs every hook; `where()` names the object for the log when one fails (worked out only then).
  template <class Where>
  void Run(const Where& where, Args... args) const {
    // By place, holding each hook while it runs: a hook may add, replace or remove hooks meanwhile.
    for (size_t i = 0; i < entries_.size(); ++i) {
      std::shared_ptr<const Hook> hook = entries_[i].hook;
      if (!hook || !*hook) continue;
      try {
        (*hook)(args...);
      } catch (const std::exception& error) {
        std::string name = i < entries_.size() ? entries_[i].name : std::string("?");
        Log::Error("kit: the " + listName_ + " \"" + name + "\" failed on " + std::string(where()) + ": " +
                   error.what());
      }
    }
  }

 private:
  struct Entry {
    std::string name;
    std::shared_ptr<const Hook> hook;
  };
  std::string listName_;
  std::vector<Entry> entries_;
};

}  // namespace tps
