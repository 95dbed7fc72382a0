#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/store/JournalShelf.h"
#include "platform/store/SettingType.h"

namespace tps {

/// A journal of the settings' last commits for a data folder that reaches lasting storage only some time
/// after it is written (a browser's, carried to IndexedDB after each commit). Every commit is put on the
/// shelf at once, numbered, and the folder's mark file says which commit its files hold, so the mark goes
/// wherever the files go. On the next start the commits after the mark are the ones the files lack: they
/// are handed back to be written again, in order, up to the first missing or unreadable one (what comes
/// after a hole could mix two states). Entries up to the mark are stale and dropped.
class CommitJournal {
 public:
  struct Change {
    std::string key;
    SettingType type = SettingType::None;  // None: the key was deleted
    int32_t intValue = 0;
    float floatValue = 0.f;
    std::string stringValue;
  };
  struct Commit {
    bool eraseAll = false;  // every key removed before `changes`
    std::vector<Change> changes;
  };

  /// Keeps the journal on `shelf`.
  void Attach(std::unique_ptr<JournalShelf> shelf) { shelf_ = std::move(shelf); }
  bool IsAttached() const { return shelf_ != nullptr; }
  /// Goes on for the files whose commits `markFile` numbers, as they open: the commits they lack, oldest
  /// first. A broken journal is logged and what follows the break dropped.
  std::vector<Commit> Open(const std::filesystem::path& markFile);
  /// The files now hold `commit`: it goes on the shelf and the mark follows it.
  void Record(const Commit& commit);

  /// The text of a commit on the shelf; empty when it cannot be written as one (a string that is not
  /// UTF-8).
  static std::string Encode(const Commit& commit);
  /// False when `text` is not a commit's.
  static bool Decode(const std::string& text, Commit& commit);

 private:
  bool ReadMark(uint64_t& mark) const;
  void WriteMark() const;

  std::unique_ptr<JournalShelf> shelf_;
  std::filesystem::path markFile_;
  uint64_t last_ = 0;  // the number of the last commit the files hold
  bool putFailed_ = false;
};

}  // namespace tps
