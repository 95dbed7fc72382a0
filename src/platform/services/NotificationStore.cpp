/*
 * Keeps the reminder list in one SQLite table. Open makes the table if needed, Load reads it back
 * in id order, and Save replaces its whole content in a single transaction. Failures are logged
 * rather than thrown, and while no database is open Load gives an empty list and Save does
 * nothing.
 */
#include "platform/services/NotificationStore.h"

#include <sqlite3.h>

#include "platform/device/Log.h"

namespace tps {

NotificationStore::~NotificationStore() {
  Close();
}

bool NotificationStore::Open(const std::filesystem::path& file) {
  Close();
  path_ = file.string();
  if (sqlite3_open(path_.c_str(), &db_) != SQLITE_OK) {
    Log::Warning("notify: cannot open " + path_ + " (" + (db_ ? sqlite3_errmsg(db_) : "no memory") +
                 "); reminders are kept until the game ends only");
    // SQLite can hand out a handle even when opening fails, and it still has to be closed; its
    // error text is read before that.
    Close();
    return false;
  }
  // Waits up to 2000 ms for another connection's lock before a statement fails as busy.
  sqlite3_busy_timeout(db_, 2000);
  if (!Exec("CREATE TABLE IF NOT EXISTS reminders (id INTEGER PRIMARY KEY, channel TEXT NOT NULL, "
            "title TEXT NOT NULL, body TEXT NOT NULL, fire INTEGER NOT NULL, repeat INTEGER NOT NULL, "
            "localRepeat INTEGER NOT NULL, icon TEXT NOT NULL)")) {
    Close();
    return false;
  }
  return true;
}

void NotificationStore::Close() {
  if (db_) sqlite3_close(db_);
  // Cleared so that a second Close does nothing and Load and Save see that no file is open.
  db_ = nullptr;
}

bool NotificationStore::Exec(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) == SQLITE_OK) return true;
  Log::Warning("notify: " + path_ + ": " + (error ? error : "error") + "; reminders are not saved");
  sqlite3_free(error);
  return false;
}

std::vector<Notification> NotificationStore::Load() {
  std::vector<Notification> all;
  if (!db_) return all;
  sqlite3_stmt* row = nullptr;
  if (sqlite3_prepare_v2(db_,
                         "SELECT id, channel, title, body, fire, repeat, localRepeat, icon FROM reminders "
                         "ORDER BY id",
                         -1, &row, nullptr) != SQLITE_OK) {
    Log::Warning("notify: " + path_ + " cannot be read (" + sqlite3_errmsg(db_) + "); no reminders kept");
    return all;
  }
  auto text = [row](int column) {
    // The pointer is good only until the next step of the statement, so the text is copied out; a
    // NULL column becomes an empty string.
    const unsigned char* value = sqlite3_column_text(row, column);
    return value ? std::string(reinterpret_cast<const char*>(value)) : std::string();
  };
  while (sqlite3_step(row) == SQLITE_ROW) {
    Notification n;
    n.id = sqlite3_column_int(row, 0);
    n.channel = text(1);
    n.title = text(2);
    n.text = text(3);
    n.fireTime = sqlite3_column_int64(row, 4);
    n.repeatSeconds = std::max<int64_t>(0, sqlite3_column_int64(row, 5));
    n.repeatOnLocalDate = sqlite3_column_int(row, 6) != 0;
    n.largeIcon = text(7);
    all.push_back(std::move(n));
  }
  sqlite3_finalize(row);
  return all;
}

void NotificationStore::Save(const std::vector<Notification>& all) {
  // IMMEDIATE takes the write lock at the start, so a locked file is noticed before anything is
  // deleted.
  if (!db_ || !Exec("BEGIN IMMEDIATE")) return;
  bool ok = Exec("DELETE FROM reminders");
  sqlite3_stmt* insert = nullptr;
  ok = ok && sqlite3_prepare_v2(db_, "INSERT INTO reminders VALUES (?, ?, ?, ?, ?, ?, ?, ?)", -1, &insert,
                                nullptr) == SQLITE_OK;
  for (const Notification& n : all) {
    if (!ok) break;
    // Parameters count from 1 and follow the column order of the CREATE TABLE, since the INSERT
    // names no columns.
    sqlite3_bind_int(insert, 1, n.id);
    sqlite3_bind_text(insert, 2, n.channel.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 3, n.title.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 4, n.text.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(insert, 5, n.fireTime);
    sqlite3_bind_int64(insert, 6, n.repeatSeconds);
    sqlite3_bind_int(insert, 7, n.repeatOnLocalDate ? 1 : 0);
    sqlite3_bind_text(insert, 8, n.largeIcon.c_str(), -1, SQLITE_TRANSIENT);
    ok = sqlite3_step(insert) == SQLITE_DONE;
    // A stepped statement must be reset before it can be bound again for the next reminder.
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  // On a failed insert the rollback also undoes the DELETE, so the previously saved list survives.
  Exec(ok ? "COMMIT" : "ROLLBACK");
}

}  // namespace tps
