#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/store/SettingType.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tps {

/// One saved setting as it is read from or written to the file.
struct SettingRow {
  std::string_view key;
  SettingType type = SettingType::None;
  int32_t intValue = 0;
  float floatValue = 0.f;
  std::string_view stringValue;
  bool damaged = false;  // read back, but its check sum says the bytes changed since it was written
};

/// The SQLite file behind the settings: checks it when it opens, hands out its rows, and writes changes
/// inside one transaction. Write operations return an SQLite result code, 0 when they succeeded.
class SettingsDatabase {
 public:
  enum class OpenResult {
    Ok,          // open for reading and writing (or for reading, when opened read-only)
    Unreadable,  // damaged or not a settings file: it should be set aside
    Unusable     // cannot be opened or written (permissions, locks, I/O, a full disk)
  };
  enum class Access { ReadWrite, ReadOnly };
  using RowSink = std::function<void(const SettingRow&)>;

  SettingsDatabase() = default;
  SettingsDatabase(const SettingsDatabase&) = delete;
  SettingsDatabase& operator=(const SettingsDatabase&) = delete;
  ~SettingsDatabase() { Close(); }

  /// Opens or creates `file` and passes each row to `load`. An empty file is given the settings table when
  /// `mayCreate`, else it counts as unreadable. `reason` says why when the result is not Ok. Read-only
  /// access only reads the rows (no log is made next to the file, nothing can be written) and closes.
  OpenResult Open(const std::filesystem::path& file, bool mayCreate, const RowSink& load, std::string& reason,
                  Access access = Access::ReadWrite);
  /// Closes the file; any transaction still open is rolled back.
  void Close();
  bool IsOpen() const { return db_ != nullptr; }

  /// Starts the transaction that the next Commit ends.
  int Begin();
  /// Writes one setting, replacing whatever the key held.
  int Put(const SettingRow& row);
  /// Removes one key.
  int Erase(std::string_view key);
  /// Removes every key.
  int EraseAll();
  int Commit();
  /// Moves the write-ahead log into the file and empties it; tried when the disk is full.
  int Checkpoint();
  /// Undoes the open transaction, if any.
  void Rollback();
  /// True when a write failed for want of disk space.
  static bool IsDiskFull(int resultCode);
  /// SQLite's text for the last failure.
  std::string LastError() const;

  /// Writes a consistent copy of the whole file to `copy`.
  bool BackUp(const std::filesystem::path& copy, std::string& error);

 private:
  OpenResult Check(bool mayCreate, const RowSink& load, std::string& reason);
  OpenResult CheckReadOnly(const RowSink& load, std::string& reason);
  int Migrate(int64_t fromVersion);
  OpenResult Load(const RowSink& load, std::string& reason);
  int Step(sqlite3_stmt* statement);

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  int64_t version_ = 0;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  sqlite3_stmt* eraseAll_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
};

}  // namespace tps
