/*
 * Keeps typed settings in a map in memory and mirrors them to a database file. Reads are answered
 * from the map; setters and deletes change it and list the touched entries in dirty_, which holds
 * pointers into values_. Commit then writes the listed entries in one transaction, adds them to
 * the journal when one is attached, and clears the list. Opening loads the rows, and falls back on
 * the backup, a new file or plain memory when the file fails. Commit has to run for changes to
 * reach the file; Close and CloseClean run it themselves.
 */
#include "platform/store/SettingsStore.h"

#include <algorithm>
#include <cstring>
#include <system_error>

#include "platform/device/Log.h"
#include "platform/store/DatabaseFiles.h"
#include "platform/store/StorageSync.h"

namespace tps {
namespace fs = std::filesystem;

namespace {

constexpr const char* kMemoryOnly = "settings are kept in memory only this session";

// Compares bytes instead of using ==, so storing the same NaN again counts as no change, while
// going from 0.0 to -0.0 counts as one and is saved.
bool SameBits(float a, float b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

bool SettingsStore::Open(const fs::path& file) {
  const bool persistent = OpenFile(file);
  // The journal is replayed after the rows are loaded, so its commits are applied on top of what
  // the file holds. In memory-only mode it is not opened.
  if (persistent && journal_.IsAttached()) Replay(journal_.Open(PathWithSuffix(file, ".commit")));
  return persistent;
}

// Goes through the ordinary setters, so a change the file already holds marks nothing dirty. The
// order matters: commits run in sequence, and within one the erase comes before its changes. The
// single Commit at the end saves the net result in one transaction.
void SettingsStore::Replay(const std::vector<CommitJournal::Commit>& commits) {
  for (const CommitJournal::Commit& commit : commits) {
    if (commit.eraseAll) DeleteAll();
    for (const CommitJournal::Change& change : commit.changes) {
      switch (change.type) {
        case SettingType::None:
          DeleteKey(change.key);
          break;
        case SettingType::Int:
          SetInt(change.key, change.intValue);
          break;
        case SettingType::Float:
          SetFloat(change.key, change.floatValue);
          break;
        case SettingType::String:
          SetString(change.key, change.stringValue);
          break;
      }
    }
  }
  Commit();
}

bool SettingsStore::OpenFile(const fs::path& file) {
  // Must come before file_ is replaced: Close still saves the pending changes of the previous file
  // and names that file in its log.
  Close();
  Forget();
  file_ = file;
  const std::string name = file.string();
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  if (ec) {
    Log::Error("settings: cannot create the folder of " + name + " (" + ec.message() + "); " + kMemoryOnly);
    return false;
  }
  // A folder, a pipe or a link to nothing where the file should be holds no settings: it goes aside
  // like a damaged file, so the backup can take its place.
  const fs::file_type kind = fs::symlink_status(file, ec).type();
  // symlink_status looks at the link itself and status at its target, so a link to a regular file
  // passes while a dangling one is caught. A missing path goes on to be created.
  if (kind != fs::file_type::not_found && kind != fs::file_type::none &&
      fs::status(file, ec).type() != fs::file_type::regular)
    return Recover("not a file");
  // A file that is there but empty while a backup exists lost its content; a missing one was reset on
  // purpose.
  const bool mayCreate = !fs::exists(file, ec) || !fs::exists(PathWithSuffix(file, ".bak"), ec);
  std::string reason;
  // With both the file and its backup present mayCreate is false, so an empty file comes back as
  // Unreadable and Recover can bring the backup in.
  switch (OpenDatabase(file, mayCreate, reason)) {
    case SettingsDatabase::OpenResult::Ok:
      RepairDamagedValues();
      return true;
    case SettingsDatabase::OpenResult::Unreadable:
      return Recover(reason);
    case SettingsDatabase::OpenResult::Unusable:
      break;
  }
  // Unwritable is not unreadable: a read-only folder or a full disk must not start a new player.
  std::string kept;
  // Rows read before the open failed are kept, so the read-only attempts run only when there are
  // none. The result is still false, although the values found can be read.
  if (count_ == 0 && ReadWithoutWriting(file))
    kept = "; read " + std::to_string(count_) + " values from it";
  else if (count_ == 0 && ReadWithoutWriting(PathWithSuffix(file, ".bak")))
    kept = "; read " + std::to_string(count_) + " values from its backup";
  Log::Error("settings: cannot save to " + name + " (" + reason + ")" + kept + "; " + kMemoryOnly);
  return false;
}

// Uses its own reader, so database_ is not involved. True means at least one value was loaded; an
// empty but readable file gives false, which lets the caller try the backup. The damaged list is
// dropped because nothing can be written back here.
bool SettingsStore::ReadWithoutWriting(const fs::path& file) {
  std::error_code ec;
  if (fs::status(file, ec).type() != fs::file_type::regular) return false;
  Forget();
  SettingsDatabase reader;
  std::string reason;
  const auto result = reader.Open(
      file, false, [this](const SettingRow& row) { Load(row); }, reason, SettingsDatabase::Access::ReadOnly);
  if (result != SettingsDatabase::OpenResult::Ok) Forget();
  damaged_.clear();
  return count_ > 0;
}

void SettingsStore::RepairDamagedValues() {
  if (damaged_.empty()) return;
  std::vector<std::string> damaged;
  damaged.swap(damaged_);
  std::unordered_map<std::string, Value> backup;
  SettingsDatabase reader;
  std::string reason;
  // The result is ignored on purpose: without a readable backup the map simply lacks the keys, and
  // the values stay as they were read.
  reader.Open(
      PathWithSuffix(file_, ".bak"), false,
      [&backup](const SettingRow& row) {
        // A row that is damaged in the backup as well must not replace the one in the file.
        if (row.damaged) return;
        backup[std::string(row.key)] = {row.type, row.intValue, row.floatValue, std::string(row.stringValue)};
      },
      reason, SettingsDatabase::Access::ReadOnly);
  std::string fromBackup, asRead;
  for (const std::string& key : damaged) {
    auto it = backup.find(key);
    Entry& entry = Slot(key);
    if (it != backup.end()) {
      const Value& good = it->second;
      // A setter does nothing when the backup holds the same value as the file, so the Retype
      // below is what guarantees the rewrite. If the setter did mark the entry, its dirty flag
      // prevents a second listing. The rewrite itself waits for the next Commit.
      switch (good.type) {
        case SettingType::Int:
          SetInt(key, good.intValue);
          break;
        case SettingType::Float:
          SetFloat(key, good.floatValue);
          break;
        default:
          SetString(key, good.stringValue);
          break;
      }
      fromBackup += (fromBackup.empty() ? "" : ", ") + key;
    } else {
      asRead += (asRead.empty() ? "" : ", ") + key;
    }
    // Written again either way, so the file holds a good check sum from now on.
    Retype(entry, entry.second.type);
  }
  std::string what;
  if (!fromBackup.empty()) what += "took " + fromBackup + " from the last backup";
  if (!asRead.empty())
    what += (what.empty() ? "" : "; ") + ("kept " + asRead + " as read (no backup holds them)");
  Log::Error("settings: " + std::to_string(damaged.size()) + " saved values of " + file_.string() +
             " were damaged; " + what);
}

// With no database open, Commit just clears the pending marks and the values live on in the map.
void SettingsStore::OpenInMemory() {
  Close();
  Forget();
  file_.clear();
}

// The map is not emptied, so values can still be read after closing. Changes that the last Commit
// could not write are logged and given up here.
void SettingsStore::Close() {
  if (!database_.IsOpen()) return;
  Commit();
  if (HasPendingChanges())
    Log::Error("settings: the last changes could not be saved to " + file_.string() + " and are lost");
  database_.Close();
  ClearPending();
  reportedErrors_.clear();
}

void SettingsStore::CloseClean() {
  if (!database_.IsOpen()) return;
  // Runs before the copy so that the changes it saves are part of the backup.
  Commit();
  const fs::path backup = PathWithSuffix(file_, ".bak");
  const fs::path fresh = PathWithSuffix(file_, ".bak-new");
  // Written aside first, so a crash while copying keeps the previous backup whole.
  std::string error;
  std::error_code ec;
  if (database_.BackUp(fresh, error)) {
    fs::rename(fresh, backup, ec);
    if (ec) error = ec.message();
  }
  if (!error.empty() || ec) {
    Log::Error("settings: cannot write the backup " + backup.string() + " (" + error +
               "); the previous one is kept");
    RemoveDatabase(fresh);
  }
  Close();
}

SettingsDatabase::OpenResult SettingsStore::OpenDatabase(const fs::path& file, bool mayCreate,
                                                         std::string& reason) {
  Forget();
  // Rows reach the map before the result is known. Unreadable drops them again, while Unusable
  // keeps them, which OpenFile relies on when it tests count_.
  auto result = database_.Open(
      file, mayCreate, [this](const SettingRow& row) { Load(row); }, reason);
  // A read-only file still gives its values.
  if (result == SettingsDatabase::OpenResult::Unreadable) Forget();
  return result;
}

void SettingsStore::Load(const SettingRow& row) {
  if (row.damaged) damaged_.emplace_back(row.key);
  Entry& entry = *values_.emplace(std::string(row.key), Value{}).first;
  // Counts a key only the first time: if a key were delivered twice, count_ would rise by one and
  // the later row would win. Nothing is marked dirty, since the value came from the file.
  if (entry.second.type == SettingType::None) ++count_;
  entry.second.type = row.type;
  entry.second.intValue = row.intValue;
  entry.second.floatValue = row.floatValue;
  entry.second.stringValue = row.stringValue;
}

// Tries in order: move the bad file aside, restore the backup, create an empty file. If the move
// fails it stops, so the unreadable file is not overwritten. True means changes can be saved, even
// if the settings start out empty.
bool SettingsStore::Recover(const std::string& reason) {
  const std::string head = "settings: " + file_.string() + " is unreadable (" + reason + ")";
  const fs::path aside = FreeSetAsideName(file_);
  std::string error;
  if (!SetAsideDatabase(file_, aside, error)) {
    Log::Error(head + " and cannot be moved aside (" + error + "); " + kMemoryOnly);
    return false;
  }
  const std::string kept = head + "; kept it as " + aside.string();
  if (RestoreBackup()) {
    Log::Error(kept + " and restored the last backup");
    return true;
  }
  std::error_code ec;
  const bool hadBackup = fs::exists(PathWithSuffix(file_, ".bak"), ec);
  std::string freshReason;
  if (OpenDatabase(file_, true, freshReason) != SettingsDatabase::OpenResult::Ok) {
    Log::Error(kept + " but cannot create a new one (" + freshReason + "); " + kMemoryOnly);
    return false;
  }
  Log::Error(kept + " and started with empty settings (" +
             (hadBackup ? "the backup is unreadable too" : "there is no backup") + ")");
  return true;
}

bool SettingsStore::RestoreBackup() {
  const fs::path backup = PathWithSuffix(file_, ".bak");
  const fs::path copy = PathWithSuffix(file_, ".restoring");
  std::error_code ec;
  if (!fs::exists(backup, ec)) return false;
  // The copy is checked before it takes the file's place.
  RemoveDatabase(copy);
  // copy_file fails when its target exists, so leftovers of an interrupted restore have to be
  // removed first. Copying rather than moving leaves the backup in place.
  fs::copy_file(backup, copy, ec);
  std::string reason;
  bool good = !ec && OpenDatabase(copy, false, reason) == SettingsDatabase::OpenResult::Ok;
  // The check opened the copy through database_, so it is closed before the file is renamed.
  database_.Close();
  if (good) fs::rename(copy, file_, ec);
  RemoveDatabase(copy);
  if (!good || ec) return false;
  // Opened again under its final name, which also reloads the map. On failure the file is removed
  // so Recover can create a new one.
  if (OpenDatabase(file_, false, reason) == SettingsDatabase::OpenResult::Ok) return true;
  RemoveDatabase(file_);
  return false;
}

// Discards everything without saving. values_ and dirty_ must be cleared together, or dirty_ would
// point at destroyed entries.
void SettingsStore::Forget() {
  values_.clear();
  damaged_.clear();
  dirty_.clear();
  deleteAllPending_ = false;
  count_ = 0;
}

// There is no conversion between types: after SetInt of 3, GetFloat on that key returns its
// default. Deleted entries have type None and so do not match a getter either.
const SettingsStore::Value* SettingsStore::Find(std::string_view key, SettingType type) const {
  auto it = values_.find(key);
  return it != values_.end() && it->second.type == type ? &it->second : nullptr;
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
  const Value* value = Find(key, SettingType::Int);
  return value ? value->intValue : defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
  const Value* value = Find(key, SettingType::Float);
  return value ? value->floatValue : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const Value* value = Find(key, SettingType::String);
  return value ? value->stringValue : std::string(defaultValue);
}

SettingType SettingsStore::TypeOf(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? SettingType::None : it->second.type;
}

// A new entry starts with type None and is not counted; the setter's Retype then turns it into a
// live one.
SettingsStore::Entry& SettingsStore::Slot(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) it = values_.emplace(std::string(key), Value{}).first;
  return *it;
}

// Keeps count_ equal to the number of entries whose type is not None: None to Int adds one, Int to
// None takes one off, Int to Float changes nothing. All type changes after loading must pass
// through here, or the count and dirty_ go wrong.
void SettingsStore::Retype(Entry& entry, SettingType type) {
  Value& value = entry.second;
  if (value.type == SettingType::None) ++count_;
  if (type == SettingType::None) --count_;
  // Swapping with an empty string gives the memory back, which clear() need not do.
  if (type != SettingType::String) std::string().swap(value.stringValue);
  value.type = type;
  // Lists an entry once however often it changes. Three SetInt calls before a Commit give one Put
  // with the last value, because the entry is read at write time.
  if (!value.dirty) {
    value.dirty = true;
    dirty_.push_back(&entry);
  }
}

void SettingsStore::SetInt(std::string_view key, int value) {
  Entry& entry = Slot(key);
  // The type is tested too because a deleted entry keeps its old number; setting that number again
  // must still bring the key back.
  if (entry.second.type == SettingType::Int && entry.second.intValue == value) return;
  Retype(entry, SettingType::Int);
  entry.second.intValue = value;
}

void SettingsStore::SetFloat(std::string_view key, float value) {
  Entry& entry = Slot(key);
  if (entry.second.type == SettingType::Float && SameBits(entry.second.floatValue, value)) return;
  Retype(entry, SettingType::Float);
  entry.second.floatValue = value;
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
  Entry& entry = Slot(key);
  if (entry.second.type == SettingType::String && entry.second.stringValue == value) return;
  Retype(entry, SettingType::String);
  entry.second.stringValue = value;
}

// The entry stays in the map with type None until ClearPending, so the deletion can still be
// written and journaled.
void SettingsStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end() || it->second.type == SettingType::None) return;
  Retype(*it, SettingType::None);
}

// Earlier pending changes are dropped, as the erase makes them pointless. Setting a key afterwards
// lists it anew, so the next write erases all rows and then puts that key.
void SettingsStore::DeleteAll() {
  values_.clear();
  dirty_.clear();
  count_ = 0;
  deleteAllPending_ = true;
}

std::vector<std::string> SettingsStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(count_);
  // Skips keys that are deleted but still waiting for a Commit.
  for (const auto& [key, value] : values_)
    if (value.type != SettingType::None) keys.push_back(key);
  std::sort(keys.begin(), keys.end());
  return keys;
}

void SettingsStore::Commit() {
  if (!HasPendingChanges()) return;
  if (!database_.IsOpen()) {
    ClearPending();
    return;
  }
  std::string error;
  // WriteChanges leaves the pending list untouched, so it can be repeated here and, after a
  // failure, by the next Commit.
  int rc = WriteChanges(error);
  // A full disk may be full of the write-ahead log itself: moved into the file, it frees its space.
  if (SettingsDatabase::IsDiskFull(rc) && database_.Checkpoint() == 0) rc = WriteChanges(error);
  // The low byte is SQLite's primary code, so variants of one failure share a log entry: 266 and
  // 778 are both I/O errors and both give 10.
  if (rc != 0) {
    // Logged once per kind of failure: a full disk must not flood the log every frame.
    if (reportedErrors_.insert(rc & 0xff).second)
      Log::Error("settings: cannot save to " + file_.string() + " (" + error +
                 "); the changes are kept and saving is tried again every frame");
    return;
  }
  // Recorded only once the database has accepted the changes, and before ClearPending, which
  // empties the list JournalCommit reads.
  if (journal_.IsAttached()) journal_.Record(JournalCommit());
  ClearPending();
  StorageSync::Request();
  if (!reportedErrors_.empty()) {
    Log::Info("settings: saved to " + file_.string() + " again");
    reportedErrors_.clear();
  }
}

int SettingsStore::WriteChanges(std::string& error) {
  int rc = database_.Begin();
  // Must precede the puts, or it would erase the values set after DeleteAll.
  if (rc == 0 && deleteAllPending_) rc = database_.EraseAll();
  for (size_t i = 0; rc == 0 && i < dirty_.size(); ++i) {
    const auto& [key, value] = *dirty_[i];
    rc = database_.Put({key, value.type, value.intValue, value.floatValue, value.stringValue});
  }
  if (rc == 0) rc = database_.Commit();
  if (rc != 0) {
    // Fetched before the rollback, which is another database call and could replace the message.
    error = database_.LastError();
    database_.Rollback();
  }
  return rc;
}

// Mirrors what WriteChanges has just written, in the form Replay reads back: a change of type None
// stands for a deletion.
CommitJournal::Commit SettingsStore::JournalCommit() const {
  CommitJournal::Commit commit;
  commit.eraseAll = deleteAllPending_;
  commit.changes.reserve(dirty_.size());
  for (const Entry* entry : dirty_) {
    const auto& [key, value] = *entry;
    commit.changes.push_back({key, value.type, value.intValue, value.floatValue, value.stringValue});
  }
  return commit;
}

// Deleted entries leave the map here; count_ was already lowered by Retype. Erasing relies on each
// entry being listed once, since a second listing would point at a destroyed entry.
void SettingsStore::ClearPending() {
  for (Entry* entry : dirty_) {
    if (entry->second.type == SettingType::None)
      values_.erase(values_.find(entry->first));
    else
      entry->second.dirty = false;
  }
  dirty_.clear();
  deleteAllPending_ = false;
}

}  // namespace tps
