#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tps {

/// Where the journal of the last commits keeps its entries, one text per commit number. Its writes must
/// last the moment they return (a browser's localStorage), unlike the data folder it stands in for.
class JournalShelf {
 public:
  virtual ~JournalShelf() = default;
  /// Keeps `text` as entry `number`. False when it cannot (the shelf is full).
  virtual bool Put(uint64_t number, const std::string& text) = 0;
  /// Every entry, by rising number.
  virtual std::vector<std::pair<uint64_t, std::string>> Entries() const = 0;
  /// Forgets entry `number`.
  virtual void Drop(uint64_t number) = 0;
};

}  // namespace tps
