/*
 * Keeps leaderboards in two SQLite tables, one row per entry and one per named score, matched by
 * board and key. Shared opens the file given to SetSharedFile when it is first needed; it and
 * direct callers of Open end in OpenFile, which leaves db_ set only once the tables are in place.
 * Put writes inside one transaction, and Entries puts the two tables together again in memory.
 * While db_ is null, reads come back empty and Put gives false.
 */
#include "platform/store/LeaderboardStore.h"

#include <sqlite3.h>

#include <system_error>

#include "platform/device/Log.h"

namespace fs = std::filesystem;

namespace tps {
namespace {

// How long a statement keeps retrying while another connection holds the file locked, before it
// fails as busy.
constexpr int kBusyTimeoutMs = 2000;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS leaderboard_entries ("
    " board TEXT NOT NULL, key TEXT NOT NULL, name TEXT NOT NULL, badge INTEGER NOT NULL,"
    " place INTEGER NOT NULL, PRIMARY KEY (board, key));"
    "CREATE TABLE IF NOT EXISTS leaderboard_scores ("
    " board TEXT NOT NULL, key TEXT NOT NULL, stat TEXT NOT NULL, value INTEGER NOT NULL,"
    " PRIMARY KEY (board, key, stat));";

/// A prepared statement that finalizes itself; binds text and ints by position from 1.
class Statement {
 public:
  // With a null connection nothing is prepared and rc_ keeps SQLITE_ERROR, so the binds and steps
  // do nothing. Count relies on this, as it does not look at db_ itself.
  Statement(sqlite3* db, const char* sql) {
    if (db) rc_ = sqlite3_prepare_v2(db, sql, -1, &s_, nullptr);
  }
  ~Statement() { sqlite3_finalize(s_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool ok() const { return s_ && rc_ == SQLITE_OK; }
  // A failed bind stays in rc_ and turns the rest of the chain into no-ops, so checking Run or Row
  // at its end is enough. SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer need
  // not outlive the call.
  Statement& Bind(int index, std::string_view text) {
    if (ok())
      rc_ = sqlite3_bind_text(s_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Statement& Bind(int index, int value) {
    if (ok()) rc_ = sqlite3_bind_int(s_, index, value);
    return *this;
  }
  /// One step: true while a row is there.
  bool Row() { return ok() && sqlite3_step(s_) == SQLITE_ROW; }
  /// Runs a statement that returns no rows; false when it failed.
  bool Run() {
    if (!ok()) return false;
    const int rc = sqlite3_step(s_);
    // Without the reset the statement could not be bound again for the next entry.
    sqlite3_reset(s_);
    return rc == SQLITE_DONE;
  }
  std::string Text(int column) const {
    // The text is fetched before its byte count, since fetching may convert the value and change
    // its length. NULL reads as an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s_, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(s_, column))) : std::string();
  }
  int Int(int column) const { return sqlite3_column_int(s_, column); }
  sqlite3_stmt* get() { return s_; }

 private:
  sqlite3_stmt* s_ = nullptr;
  int rc_ = SQLITE_ERROR;
};

fs::path& SharedFile() {
  static fs::path file;
  return file;
}

}  // namespace

LeaderboardStore& LeaderboardStore::Instance() {
  static LeaderboardStore store;
  return store;
}

LeaderboardStore& LeaderboardStore::Shared() {
  // Open stores the path in file_ even when it fails, and the comparison below depends on that to
  // avoid a second try.
  LeaderboardStore& store = Instance();
  // Tried once per file: a file that cannot be used is not opened again every call.
  if (!store.IsOpen() && !SharedFile().empty() && store.file_ != SharedFile()) store.Open(SharedFile());
  return store;
}

void LeaderboardStore::SetSharedFile(const fs::path& file) {
  LeaderboardStore& store = Instance();
  store.Close();
  // Forgetting the path lets Shared try again even when the new file is the same as the old one.
  store.file_.clear();
  SharedFile() = file;
}

bool LeaderboardStore::Open(const fs::path& file) {
  Close();
  file_ = file;
  if (OpenFile()) return true;
  // Not a leaderboard file (damaged, or something else): set it aside and start a new one.
  std::error_code ignored;
  // With no file on disk, creating it is what failed, and there is nothing to set aside.
  if (!fs::exists(file_, ignored)) return false;
  fs::path aside = file_;
  aside += ".unreadable";
  fs::rename(file_, aside, ignored);
  if (ignored) return false;
  Log::Warning("leaderboard: " + file_.string() + " could not be read; it is kept as " + aside.string() +
               " and a new leaderboard is started");
  return OpenFile();
}

bool LeaderboardStore::OpenFile() {
  std::error_code ignored;
  if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ignored);
  int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    if (Exec("PRAGMA journal_mode=WAL") && Exec("PRAGMA synchronous=NORMAL") && Exec(kSchema)) return true;
  } else {
    Log::Error("leaderboard: " + file_.string() + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc)) +
               "; the leaderboard keeps nothing");
  }
  // A failed sqlite3_open_v2 can still hand back a connection that has to be closed; closing null
  // does nothing.
  sqlite3_close(db_);
  db_ = nullptr;
  return false;
}

void LeaderboardStore::Close() {
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

bool LeaderboardStore::Exec(const char* sql) const {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  Report(message ? message : "unknown error");
  sqlite3_free(message);
  return false;
}

void LeaderboardStore::Report(const std::string& what) const {
  Log::Error("leaderboard: " + file_.string() + ": " + what);
}

bool LeaderboardStore::Put(std::string_view board, const std::vector<LeaderboardEntry>& entries) {
  if (!db_) return false;
  // IMMEDIATE takes the write lock now, so a locked file fails here, before the first entry is
  // written.
  if (!Exec("BEGIN IMMEDIATE")) return false;
  // A new key gets one more than the board's highest place: 1 on an empty board, 4 after 3. For a
  // key the board holds, the conflict clause changes name and badge only; a replacing insert would
  // move the entry to the end.
  Statement entry(db_,
                  "INSERT INTO leaderboard_entries (board, key, name, badge, place) VALUES (?1, ?2, ?3, ?4,"
                  " (SELECT COALESCE(MAX(place), 0) + 1 FROM leaderboard_entries WHERE board = ?1))"
                  " ON CONFLICT (board, key) DO UPDATE SET name = excluded.name, badge = excluded.badge");
  // Only the scores named in the entry are replaced; others stored earlier for the same key stay.
  Statement score(
      db_, "INSERT OR REPLACE INTO leaderboard_scores (board, key, stat, value) VALUES (?1, ?2, ?3, ?4)");
  bool ok = entry.ok() && score.ok();
  for (const LeaderboardEntry& e : entries) {
    if (!ok) break;
    ok = entry.Bind(1, board).Bind(2, e.key).Bind(3, e.name).Bind(4, e.badge).Run();
    for (const auto& [stat, value] : e.scores)
      if (ok) ok = score.Bind(1, board).Bind(2, e.key).Bind(3, stat).Bind(4, value).Run();
  }
  if (!ok) {
    // The message is read before the ROLLBACK, which would replace it with its own outcome.
    Report(std::string("entries of \"") + std::string(board) + "\" not written: " + sqlite3_errmsg(db_));
    Exec("ROLLBACK");
    return false;
  }
  return Exec("COMMIT");
}

std::vector<LeaderboardEntry> LeaderboardStore::Entries(std::string_view board) const {
  std::vector<LeaderboardEntry> entries;
  if (!db_) return entries;
  Statement select(db_, "SELECT key, name, badge FROM leaderboard_entries WHERE board = ?1 ORDER BY place");
  select.Bind(1, board);
  // Gives each key's index in `entries`, so scores can arrive in any order. Indexes stay right
  // while the vector grows, where pointers would not. A score whose key has no entry is passed
  // over.
  std::map<std::string, size_t> byKey;
  while (select.Row()) {
    byKey[select.Text(0)] = entries.size();
    entries.push_back({select.Text(0), select.Text(1), select.Int(2), {}});
  }
  Statement scores(db_, "SELECT key, stat, value FROM leaderboard_scores WHERE board = ?1");
  scores.Bind(1, board);
  while (scores.Row())
    if (auto it = byKey.find(scores.Text(0)); it != byKey.end())
      entries[it->second].scores[scores.Text(1)] = scores.Int(2);
  return entries;
}

int LeaderboardStore::Count(std::string_view board) const {
  Statement count(db_, "SELECT COUNT(*) FROM leaderboard_entries WHERE board = ?1");
  count.Bind(1, board);
  return count.Row() ? count.Int(0) : 0;
}

void LeaderboardStore::DeleteAll() {
  if (db_) Exec("DELETE FROM leaderboard_entries; DELETE FROM leaderboard_scores;");
}

}  // namespace tps
