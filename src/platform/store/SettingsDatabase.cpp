/*
 * Reads and writes a settings table in SQLite, one row per key, each with a check sum over its
 * other columns. Open connects, registers the function that computes the sum, tests the file's
 * health and stamps, and hands its rows to the caller's sink. A writable open may also create or
 * upgrade the table, and it prepares the statements the later writes run on, so those need an Open
 * that gave Ok. Failures to open are sorted into Unreadable, a damaged or foreign file, and
 * Unusable, trouble around it. Grouping writes into transactions is left to the caller.
 */
#include "platform/store/SettingsDatabase.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "platform/device/Log.h"
#include "platform/store/DatabaseFiles.h"
#include "platform/store/FloatBits.h"

namespace tps {
namespace fs = std::filesystem;

namespace {

// Mark the file as ours ("TPSS") and give the layout of its table; each pair must agree.
constexpr int64_t kApplicationId = 1414550355;
constexpr const char* kStampApplicationId = "PRAGMA application_id=1414550355";
// Version 2 gave every row a check sum; version 1 files are given theirs when they are first opened.
constexpr int64_t kSchemaVersion = 2;
constexpr const char* kStampSchemaVersion = "PRAGMA user_version=2";
// Files of this version have no crc column, so Load reads them with kSelectUnchecked unless
// Migrate has added it.
constexpr int64_t kUncheckedVersion = 1;
// The log is cut back to this after each checkpoint, so a nearly full disk is not filled by it.
constexpr const char* kLimitLog = "PRAGMA journal_size_limit=1048576";
// Another copy of the game holding the file is waited for this long, no more: frames must not stall.
constexpr int kBusyTimeoutMs = 50;

// Type codes as stored in the file; they must never change.
constexpr int64_t kIntCode = 1;
constexpr int64_t kFloatCode = 2;
constexpr int64_t kStringCode = 3;

// An int fills ivalue and a string svalue. A float fills ivalue with its bits and fvalue with its
// number, which stays NULL for NaN. Columns a type does not use are NULL.
constexpr const char* kCreateTable =
    "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
    "ivalue INTEGER, fvalue REAL, svalue TEXT, crc INTEGER) WITHOUT ROWID";
constexpr const char* kCheckFunction = "tps_check";
// IS treats NULL as a plain value, so a row without a crc compares as 0 and is marked damaged.
constexpr const char* kSelectChecked =
    "SELECT key, type, ivalue, fvalue, svalue, crc IS tps_check(key, type, ivalue, fvalue, svalue) "
    "FROM settings";
// The constant 1 stands where the check's result would be, so ReadRow can read both queries alike
// and flags no row of an old file.
constexpr const char* kSelectUnchecked = "SELECT key, type, ivalue, fvalue, svalue, 1 FROM settings";

// Failures that come from around the file (locks, permissions, a full disk, the system) leave it as it is;
// every other failure to read it means the file is damaged or not ours, however SQLite words it
// ("unsupported file format", a schema it cannot parse...).
bool IsDamage(int rc) {
  // Extended codes carry the basic code in their low byte: SQLITE_IOERR_READ is 266, and 266 &
  // 0xff is 10, SQLITE_IOERR.
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_INTERRUPT:
      return false;
    default:
      return true;
  }
}

// FNV-1a over the stored columns of a row. quick_check looks at the pages, not inside the records, so a
// changed byte in a value would otherwise read back as a different value without a word.
void CheckSum(sqlite3_context* context, int argc, sqlite3_value** argv) {
  // This start value and the multiplier below shape every stored sum; with other numbers, rows
  // already saved would read back as damaged.
  uint64_t hash = 1469598103934665603ull;
  auto mix = [&hash](const void* data, size_t size) {
    for (size_t i = 0; i < size; ++i) {
      hash ^= static_cast<const unsigned char*>(data)[i];
      hash *= 1099511628211ull;
    }
  };
  for (int i = 0; i < argc; ++i) {
    const unsigned char kind = static_cast<unsigned char>(sqlite3_value_type(argv[i]));
    // The type goes in ahead of the value, so a text and a blob of the same bytes do not give the
    // same input.
    mix(&kind, 1);
    switch (kind) {
      case SQLITE_INTEGER: {
        const int64_t value = sqlite3_value_int64(argv[i]);
        mix(&value, sizeof value);
        break;
      }
      case SQLITE_FLOAT: {
        // SQLite keeps a whole REAL as an integer on disk and gives back +0 for -0.
        double value = sqlite3_value_double(argv[i]);
        // Turns -0 into +0. Otherwise the sum would include the sign bit on writing and lack it on
        // reading, and the row would fail its check.
        if (value == 0) value = 0;
        mix(&value, sizeof value);
        break;
      }
      case SQLITE_TEXT:
      case SQLITE_BLOB: {
        const void* bytes = kind == SQLITE_TEXT ? static_cast<const void*>(sqlite3_value_text(argv[i]))
                                                : sqlite3_value_blob(argv[i]);
        const int64_t size = sqlite3_value_bytes(argv[i]);
        // The length goes in before the bytes, so the texts "ab", "c" and "a", "bc" in
        // neighbouring columns are told apart.
        mix(&size, sizeof size);
        if (bytes) mix(bytes, static_cast<size_t>(size));
        break;
      }
      default:
        break;
    }
  }
  // The top bit is cleared, so the sum is never negative as SQLite's signed 64-bit integer.
  sqlite3_result_int64(context, static_cast<int64_t>(hash & 0x7fffffffffffffffull));
}

// SQLite keeps functions per connection, so this has to run on each new one before any SQL that
// names tps_check is prepared. The 5 is the argument count: the columns of a row without crc.
int RegisterCheckSum(sqlite3* db) {
  return sqlite3_create_function_v2(db, kCheckFunction, 5, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                    &CheckSum, nullptr, nullptr, nullptr);
}

// A path as an SQLite file URI, for the query parameters that plain names cannot carry.
std::string FileUri(const fs::path& file, std::string_view query) {
  std::string uri = "file:";
  std::error_code ec;
  const fs::path whole = fs::absolute(file, ec);
  for (char c : (ec ? file : whole).string()) {
    // These characters have a meaning of their own in a URI, so a folder named a#b is written as
    // a%23b.
    if (c == '%' || c == '?' || c == '#') {
      static constexpr char kHex[] = "0123456789abcdef";
      uri += '%';
      uri += kHex[(static_cast<unsigned char>(c) >> 4) & 0xf];
      uri += kHex[static_cast<unsigned char>(c) & 0xf];
    } else {
      uri += c;
    }
  }
  uri += '?';
  uri += query;
  return uri;
}

int RunSql(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  while (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW) rc = SQLITE_OK;
  if (rc == SQLITE_DONE) rc = SQLITE_OK;
  sqlite3_finalize(statement);
  return rc;
}

// The view points into SQLite's memory and ends with the next step or finalize, so text that must
// outlive the row has to be copied.
std::string_view ColumnText(sqlite3_stmt* statement, int column) {
  const unsigned char* text = sqlite3_column_text(statement, column);
  if (!text) return {};
  return {reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(statement, column))};
}

// The rows of a one-column query, joined with "; " (a check may report several problems).
int QueryText(sqlite3* db, const char* sql, std::string& out) {
  out.clear();
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  while (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
    if (!out.empty()) out += "; ";
    // Reports span lines; the log keeps one line per message.
    for (char c : ColumnText(statement, 0)) out += c == '\n' || c == '\r' ? ' ' : c;
    rc = SQLITE_OK;
  }
  if (rc == SQLITE_DONE) rc = SQLITE_OK;
  sqlite3_finalize(statement);
  return rc;
}

// A query without rows returns SQLITE_DONE, which callers comparing with SQLITE_OK treat as a
// failure.
int QueryInt(sqlite3* db, const char* sql, int64_t& out) {
  out = 0;
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(statement);
  if (rc == SQLITE_ROW) {
    out = sqlite3_column_int64(statement, 0);
    rc = SQLITE_OK;
  }
  sqlite3_finalize(statement);
  return rc;
}

// SQLITE_STATIC means the text is not copied and must stay in place until the statement has run;
// Erase and Put bind and step within one call.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // A null pointer would bind SQL NULL, not an empty string.
  return sqlite3_bind_text(statement, index, text.data() ? text.data() : "", static_cast<int>(text.size()),
                           SQLITE_STATIC);
}

// A row as read back, or false when it holds no valid setting.
bool ReadRow(sqlite3_stmt* select, SettingRow& row) {
  row.key = ColumnText(select, 0);
  // A row that fails its check sum is flagged, not refused, so the sink still gets it and can
  // tell.
  row.damaged = sqlite3_column_int64(select, 5) == 0;
  switch (sqlite3_column_int64(select, 1)) {
    case kIntCode: {
      int64_t value = sqlite3_column_int64(select, 2);
      // The column's type is tested as well as its range, because SQLite would convert a NULL to 0
      // and it would pass for a saved value.
      if (sqlite3_column_type(select, 2) != SQLITE_INTEGER || value < std::numeric_limits<int32_t>::min() ||
          value > std::numeric_limits<int32_t>::max())
        return false;
      row.type = SettingType::Int;
      row.intValue = static_cast<int32_t>(value);
      return true;
    }
    case kFloatCode: {
      row.type = SettingType::Float;
      // SQLite keeps NaN as NULL.
      const bool isNumber = sqlite3_column_type(select, 3) != SQLITE_NULL;
      const double shown = sqlite3_column_double(select, 3);
      row.floatValue = isNumber ? static_cast<float>(shown) : std::numeric_limits<float>::quiet_NaN();
      // The exact bits win unless someone edited the value by hand.
      if (sqlite3_column_type(select, 2) == SQLITE_INTEGER) {
        const float exact = FloatFromBits(static_cast<uint32_t>(sqlite3_column_int64(select, 2)));
        // The bits count only if they agree with fvalue. Bits of 1.5 beside an fvalue of 2.5 are
        // ignored and 2.5 stays; NaN bits need a NULL fvalue. Since -0 equals +0, agreeing bits
        // bring back the sign that REAL lost.
        if (std::isnan(exact) ? !isNumber : isNumber && static_cast<double>(exact) == shown)
          row.floatValue = exact;
      }
      return true;
    }
    case kStringCode:
      row.type = SettingType::String;
      row.stringValue = ColumnText(select, 4);
      return true;
    default:
      return false;
  }
}

}  // namespace

// A writable open that gives Ok stays connected; a read-only one closes again whatever the
// outcome, so it serves to read the rows once. Rows may have reached `load` even when the result
// is not Ok.
SettingsDatabase::OpenResult SettingsDatabase::Open(const fs::path& file, bool mayCreate, const RowSink& load,
                                                    std::string& reason, Access access) {
  Close();
  file_ = file;
  if (access == Access::ReadOnly) {
    // The log and its index may be impossible to make next to the file (a read-only folder): then the
    // file is read as it stands, without the frames its log may still hold.
    OpenResult result = OpenResult::Unusable;
    for (std::string_view query : {"mode=ro", "immutable=1"}) {
      const std::string uri = FileUri(file, query);
      int rc = sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
      if (rc == SQLITE_OK) rc = RegisterCheckSum(db_);
      if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db_, kBusyTimeoutMs);
        result = CheckReadOnly(load, reason);
      } else {
        // A failed open may still leave a connection, which has the more exact message; without
        // one, only the code's general text is available.
        reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
      }
      Close();
      // Ok and Unreadable are final; only Unusable goes on to the second way of opening. Rows
      // handed over before the first try failed can then reach the sink again.
      if (result != OpenResult::Unusable) break;
    }
    return result;
  }
  int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc == SQLITE_OK) rc = RegisterCheckSum(db_);
  OpenResult result = OpenResult::Unusable;
  if (rc == SQLITE_OK) {
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    result = Check(mayCreate, load, reason);
  } else {
    reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
  }
  if (result != OpenResult::Ok) Close();
  return result;
}

// Makes the tests Check makes, but without log mode, creation or upgrade. A version 1 file is
// accepted as it stands, and an empty one is refused because it lacks the stamp.
SettingsDatabase::OpenResult SettingsDatabase::CheckReadOnly(const RowSink& load, std::string& reason) {
  auto failed = [&](int rc) {
    reason = sqlite3_errmsg(db_);
    return IsDamage(rc) ? OpenResult::Unreadable : OpenResult::Unusable;
  };
  std::string check;
  if (int rc = QueryText(db_, "PRAGMA quick_check", check); rc != SQLITE_OK) return failed(rc);
  // quick_check answers "ok" or one row per problem, so any other text is the list of what is
  // broken.
  if (check != "ok") {
    reason = "damaged: " + check;
    return OpenResult::Unreadable;
  }
  int64_t applicationId = 0;
  int rc = QueryInt(db_, "PRAGMA application_id", applicationId);
  if (rc == SQLITE_OK) rc = QueryInt(db_, "PRAGMA user_version", version_);
  if (rc != SQLITE_OK) return failed(rc);
  if (applicationId != kApplicationId || version_ < kUncheckedVersion || version_ > kSchemaVersion) {
    reason = "not a settings file";
    return OpenResult::Unreadable;
  }
  return Load(load, reason);
}

// The stamps are judged before the first step here that changes the file, so another program's
// database is refused before its journal mode is touched. Log mode comes next, then creation or
// upgrade, the statements and last the rows.
SettingsDatabase::OpenResult SettingsDatabase::Check(bool mayCreate, const RowSink& load,
                                                     std::string& reason) {
  auto failed = [&](int rc) {
    reason = sqlite3_errmsg(db_);
    return IsDamage(rc) ? OpenResult::Unreadable : OpenResult::Unusable;
  };
  std::string check;
  if (int rc = QueryText(db_, "PRAGMA quick_check", check); rc != SQLITE_OK) return failed(rc);
  if (check != "ok") {
    reason = "damaged: " + check;
    return OpenResult::Unreadable;
  }
  int64_t applicationId = 0, tables = 0;
  // A reference, so version_ follows the changes below and Load picks its query by the final
  // value.
  int64_t& version = version_;
  int rc = QueryInt(db_, "PRAGMA application_id", applicationId);
  if (rc == SQLITE_OK) rc = QueryInt(db_, "PRAGMA user_version", version);
  if (rc == SQLITE_OK) rc = QueryInt(db_, "SELECT count(*) FROM sqlite_master", tables);
  if (rc != SQLITE_OK) return failed(rc);

  // Both stamps are 0 in a file SQLite has just made. Any table or stamp sends the file through
  // the identity checks instead.
  const bool empty = tables == 0 && applicationId == 0 && version == 0;
  if (empty && !mayCreate) {
    reason = "file is empty";
    return OpenResult::Unreadable;
  }
  if (!empty && applicationId != kApplicationId) {
    reason = "not a settings file";
    return OpenResult::Unreadable;
  }
  if (!empty && version != kSchemaVersion && version != kUncheckedVersion) {
    reason = "unknown settings format " + std::to_string(version);
    return OpenResult::Unreadable;
  }

  // SQLite may fall back to a read-only connection when it cannot write the file. The rows are
  // still handed over, but Unusable tells the caller that nothing can be saved, and that reason
  // replaces whatever Load gave.
  const bool readOnly = sqlite3_db_readonly(db_, "main") == 1;
  if (readOnly) {
    Load(load, reason);
    reason = "the file is read-only";
    return OpenResult::Unusable;
  }
  std::string journal;
  if (rc = QueryText(db_, "PRAGMA journal_mode=WAL", journal); rc != SQLITE_OK) return failed(rc);
  if (journal != "wal") {
    reason = "cannot write its log next to it";
    return OpenResult::Unusable;
  }
  // In WAL mode NORMAL syncs at checkpoints rather than at each commit: a power cut may cost the
  // latest commits but leaves the database consistent.
  if (rc = RunSql(db_, "PRAGMA synchronous=NORMAL"); rc != SQLITE_OK) return failed(rc);
  if (rc = RunSql(db_, kLimitLog); rc != SQLITE_OK) return failed(rc);
  if (empty) {
    // The table and both stamps go in as one transaction, so a crash midway leaves the file empty
    // rather than holding a table without its stamps.
    for (const char* sql :
         {"BEGIN IMMEDIATE", kCreateTable, kStampApplicationId, kStampSchemaVersion, "COMMIT"}) {
      if (rc = RunSql(db_, sql); rc != SQLITE_OK) {
        // The message is copied before Rollback runs a statement of its own, which would replace
        // it.
        OpenResult result = failed(rc);
        Rollback();
        return result;
      }
    }
    version = kSchemaVersion;
  }
  if (version == kUncheckedVersion) {
    if (rc = Migrate(version); rc != SQLITE_OK) {
      OpenResult result = failed(rc);
      Rollback();
      // When locks, disk and permissions are not to blame, the table does not fit the upgrade's
      // SQL, so the file has our stamps but not our layout.
      if (result == OpenResult::Unreadable || (rc & 0xff) == SQLITE_ERROR) {
        reason = "not a settings file: " + reason;
        result = OpenResult::Unreadable;
      }
      return result;
    }
  }

  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&upsert_,
       "INSERT OR REPLACE INTO settings(key, type, ivalue, fvalue, svalue, crc) "
       "VALUES(?1, ?2, ?3, ?4, ?5, tps_check(?1, ?2, ?3, ?4, ?5))"},
      {&erase_, "DELETE FROM settings WHERE key = ?1"},
      {&eraseAll_, "DELETE FROM settings"},
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"}};
  for (const auto& [statement, sql] : statements) {
    // Preparing compiles the SQL against the real table, so a wrong layout shows up here and not
    // at the first save. Statements already prepared when one fails are finalized by the Close in
    // Open.
    if (rc = sqlite3_prepare_v2(db_, sql, -1, statement, nullptr); rc != SQLITE_OK) {
      OpenResult result = failed(rc);
      if (result == OpenResult::Unreadable || (rc & 0xff) == SQLITE_ERROR) {
        reason = "not a settings file: " + reason;
        result = OpenResult::Unreadable;
      }
      return result;
    }
  }
  return Load(load, reason);
}

// Adds the crc column, fills it for the existing rows and stamps the new version in one
// transaction, so the file is wholly version 1 or wholly version 2. On failure the transaction may
// still be open, and the caller has to roll it back.
int SettingsDatabase::Migrate(int64_t fromVersion) {
  if (fromVersion != kUncheckedVersion) return SQLITE_ERROR;
  int rc = SQLITE_OK;
  for (const char* sql : {"BEGIN IMMEDIATE", "ALTER TABLE settings ADD COLUMN crc INTEGER",
                          "UPDATE settings SET crc = tps_check(key, type, ivalue, fvalue, svalue)",
                          kStampSchemaVersion, "COMMIT"})
    if (rc = RunSql(db_, sql); rc != SQLITE_OK) return rc;
  version_ = kSchemaVersion;
  return SQLITE_OK;
}

// Hands rows over one by one as they are read, so some may already be with the sink when a later
// step fails. A row ReadRow refuses is counted and left out, so it does not cost the others.
SettingsDatabase::OpenResult SettingsDatabase::Load(const RowSink& load, std::string& reason) {
  sqlite3_stmt* select = nullptr;
  const char* sql = version_ == kUncheckedVersion ? kSelectUnchecked : kSelectChecked;
  int rc = sqlite3_prepare_v2(db_, sql, -1, &select, nullptr);
  int skipped = 0;
  while (rc == SQLITE_OK && (rc = sqlite3_step(select)) == SQLITE_ROW) {
    rc = SQLITE_OK;
    SettingRow row;
    if (ReadRow(select, row))
      load(row);
    else
      ++skipped;
  }
  sqlite3_finalize(select);
  // The loop ends well only on SQLITE_DONE; any other code is a failed prepare or step.
  if (rc != SQLITE_DONE) {
    reason = sqlite3_errmsg(db_);
    if ((rc & 0xff) == SQLITE_ERROR) {
      reason = "not a settings file: " + reason;
      return OpenResult::Unreadable;
    }
    return IsDamage(rc) ? OpenResult::Unreadable : OpenResult::Unusable;
  }
  if (skipped > 0)
    Log::Warning("settings: ignored " + std::to_string(skipped) + " entries of " + file_.string() +
                 " that hold no valid setting; the others were loaded");
  return OpenResult::Ok;
}

// The order matters: the rollback needs its statement, and sqlite3_close refuses to close while
// prepared statements remain. Calling it again does nothing.
void SettingsDatabase::Close() {
  if (!db_) return;
  Rollback();
  for (sqlite3_stmt** statement : {&upsert_, &erase_, &eraseAll_, &begin_, &commit_, &rollback_}) {
    sqlite3_finalize(*statement);
    *statement = nullptr;
  }
  sqlite3_close(db_);
  db_ = nullptr;
}

// The reset follows at once because a statement left mid-run can hold its lock and cannot be bound
// again. The step's own code is the one returned.
int SettingsDatabase::Step(sqlite3_stmt* statement) {
  int rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
}

// The write lock is taken here, so another writer shows up as SQLITE_BUSY now, after the busy
// timeout, and not at the first Put.
int SettingsDatabase::Begin() {
  return Step(begin_);
}
int SettingsDatabase::Commit() {
  return Step(commit_);
}
int SettingsDatabase::EraseAll() {
  return Step(eraseAll_);
}
// Moves the log's content into the database file and cuts the log to zero length. It can report
// busy while another connection is using the file.
int SettingsDatabase::Checkpoint() {
  return db_ ? sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr)
             : SQLITE_MISUSE;
}

void SettingsDatabase::Rollback() {
  // Autocommit is off only inside a transaction, so this does nothing without one, including after
  // SQLite has itself rolled back on an error. While Check creates or upgrades the table rollback_
  // is not prepared yet, hence the plain SQL.
  if (db_ && !sqlite3_get_autocommit(db_)) {
    if (rollback_)
      Step(rollback_);
    else
      RunSql(db_, "ROLLBACK");
  }
}

int SettingsDatabase::Erase(std::string_view key) {
  if (int rc = BindText(erase_, 1, key); rc != SQLITE_OK) return rc;
  return Step(erase_);
}

// Binds the columns the type uses, each only if the binds before it worked; the statement then
// computes the check sum from those same parameters. Outside Begin and Commit, each call is a
// transaction of its own.
int SettingsDatabase::Put(const SettingRow& row) {
  if (row.type == SettingType::None) return Erase(row.key);
  // Bindings outlast a reset, so without this an int saved after a string would carry the string's
  // svalue into its row.
  sqlite3_clear_bindings(upsert_);
  // A failed bind would leave the previous row's value in place.
  int rc = BindText(upsert_, 1, row.key);
  switch (row.type) {
    case SettingType::Int:
      if (rc == SQLITE_OK) rc = sqlite3_bind_int64(upsert_, 2, kIntCode);
      if (rc == SQLITE_OK) rc = sqlite3_bind_int64(upsert_, 3, row.intValue);
      break;
    case SettingType::Float:
      if (rc == SQLITE_OK) rc = sqlite3_bind_int64(upsert_, 2, kFloatCode);
      // fvalue is for people reading the file; ivalue keeps the bits, which REAL does not (-0, NaN).
      if (rc == SQLITE_OK) rc = sqlite3_bind_int64(upsert_, 3, FloatBits(row.floatValue));
      // NaN leaves fvalue unbound and so NULL, which is what ReadRow expects beside NaN bits.
      if (rc == SQLITE_OK && !std::isnan(row.floatValue))
        rc = sqlite3_bind_double(upsert_, 4, row.floatValue);
      break;
    default:
      if (rc == SQLITE_OK) rc = sqlite3_bind_int64(upsert_, 2, kStringCode);
      if (rc == SQLITE_OK) rc = BindText(upsert_, 5, row.stringValue);
      break;
  }
  return rc == SQLITE_OK ? Step(upsert_) : rc;
}

bool SettingsDatabase::IsDiskFull(int resultCode) {
  return (resultCode & 0xff) == SQLITE_FULL;
}

std::string SettingsDatabase::LastError() const {
  return db_ ? sqlite3_errmsg(db_) : "not open";
}

// Copies through the open connection, so commits still in the log are included, which a plain copy
// of the file would miss. An old copy goes first together with its log, and a copy that fails is
// removed again.
bool SettingsDatabase::BackUp(const fs::path& copy, std::string& error) {
  RemoveDatabase(copy);
  sqlite3* target = nullptr;
  int rc = sqlite3_open_v2(copy.c_str(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", db_, "main");
    if (backup) {
      // A page count of -1 copies everything in one step, and success is then reported as
      // SQLITE_DONE.
      rc = sqlite3_backup_step(backup, -1);
      sqlite3_backup_finish(backup);
      if (rc == SQLITE_DONE) rc = SQLITE_OK;
    } else {
      // sqlite3_backup_init leaves its error on the target connection, so the code is read from
      // there and not from db_.
      rc = sqlite3_errcode(target);
    }
  }
  if (rc != SQLITE_OK) error = sqlite3_errstr(rc);
  sqlite3_close(target);
  if (rc != SQLITE_OK) RemoveDatabase(copy);
  return rc == SQLITE_OK;
}

}  // namespace tps
