#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/store/CommitJournal.h"
#include "platform/store/SettingType.h"
#include "platform/store/SettingsDatabase.h"

namespace tps {

/// The saved settings: a map from key to an int, float or string value. Reads and writes go to memory;
/// the changes of a frame reach the file together, in one transaction, at EndFrame. Main thread only.
class SettingsStore {
 public:
  SettingsStore() = default;
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;
  /// Commits what is pending and closes.
  ~SettingsStore() { Close(); }

  /// Opens or creates `file` (and its folder) and loads it. An unreadable file (or anything but a file in
  /// its place) is set aside and the last backup, or else an empty store, takes its place. A value whose
  /// check sum fails is taken from the backup. False when the file cannot be written: the store then keeps
  /// its settings in memory only, starting from what could still be read of the file or its backup.
  /// When a journal is in use, the commits it holds that the file lacks are written again first.
  bool Open(const std::filesystem::path& file);
  /// Puts every commit in a journal on `shelf` too, for a file that reaches lasting storage later than
  /// it is written (docs/web.md). Given before Open; kept over reopening.
  void UseJournal(std::unique_ptr<JournalShelf> shelf) { journal_.Attach(std::move(shelf)); }
  /// An empty store that saves nothing, for tests and tools.
  void OpenInMemory();
  /// Commits what is pending and closes the file. The values stay readable; later changes are not saved.
  void Close();
  /// For a clean quit: commits, writes a backup to `<file>.bak`, and closes.
  void CloseClean();
  /// True while changes reach a file.
  bool IsPersistent() const { return database_.IsOpen(); }
  /// The file given to Open.
  const std::filesystem::path& File() const { return file_; }

  /// The value of `key` when it holds an int, else `defaultValue`.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  /// The value of `key` when it holds a float, else `defaultValue`.
  float GetFloat(std::string_view key, float defaultValue = 0.f) const;
  /// The value of `key` when it holds a string, else `defaultValue`.
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  /// Makes `key` hold an int, whatever it held before.
  void SetInt(std::string_view key, int value);
  /// Makes `key` hold a float, whatever it held before.
  void SetFloat(std::string_view key, float value);
  /// Makes `key` hold a string, whatever it held before.
  void SetString(std::string_view key, std::string_view value);
  /// True when `key` holds a value.
  bool HasKey(std::string_view key) const { return TypeOf(key) != SettingType::None; }
  /// What `key` holds; None when nothing.
  SettingType TypeOf(std::string_view key) const;
  /// Removes `key`.
  void DeleteKey(std::string_view key);
  /// Removes every key.
  void DeleteAll();
  /// How many keys hold a value.
  size_t Count() const { return count_; }
  /// The keys that hold a value, sorted by their bytes.
  std::vector<std::string> Keys() const;

  /// Called by the engine at the end of each frame: commits the frame's changes in one transaction.
  void EndFrame() { Commit(); }
  /// Commits the pending changes now.
  void Save() { Commit(); }
  /// The app goes to the background, where it may be killed without notice.
  void OnAppPaused() { Save(); }
  /// True when changes wait for a commit.
  bool HasPendingChanges() const { return deleteAllPending_ || !dirty_.empty(); }

 private:
  struct Value {
    SettingType type = SettingType::None;  // None: deleted, the deletion not committed yet
    int32_t intValue = 0;
    float floatValue = 0.f;
    std::string stringValue;
    bool dirty = false;
  };
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  using Map = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;
  using Entry = Map::value_type;

  const Value* Find(std::string_view key, SettingType type) const;
  Entry& Slot(std::string_view key);
  void Retype(Entry& entry, SettingType type);
  void Forget();
  void Load(const SettingRow& row);
  bool OpenFile(const std::filesystem::path& file);
  void Replay(const std::vector<CommitJournal::Commit>& commits);
  CommitJournal::Commit JournalCommit() const;
  SettingsDatabase::OpenResult OpenDatabase(const std::filesystem::path& file, bool mayCreate,
                                            std::string& reason);
  bool Recover(const std::string& reason);
  bool RestoreBackup();
  bool ReadWithoutWriting(const std::filesystem::path& file);
  void RepairDamagedValues();
  void Commit();
  int WriteChanges(std::string& error);
  void ClearPending();

  Map values_;
  std::vector<std::string> damaged_;  // keys whose check sum failed as the file was read
  // Entries changed since the last commit. The nodes of an unordered_map keep their address on rehash.
  std::vector<Entry*> dirty_;
  bool deleteAllPending_ = false;
  size_t count_ = 0;

  std::filesystem::path file_;
  SettingsDatabase database_;
  CommitJournal journal_;
  std::set<int> reportedErrors_;  // SQLite result codes already logged since the last good commit
};

}  // namespace tps
