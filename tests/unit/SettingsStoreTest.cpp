/*
 * Drives a settings store against real files and checks what it keeps, what it logs and how it
 * recovers. Each test works in a temporary folder of its own and follows one path: write through a
 * store, end the frame or close, change the file from outside, then open it again and compare
 * values, files and log lines. Writes wait in memory until a frame ends, a save, a pause or a
 * close commits them. CloseClean also renews the backup, which Open falls back on when the live
 * file can't be read. The log is shared by the whole process, so tests clear it just before the
 * step whose messages they count.
 */
#include "platform/store/SettingsStore.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <sstream>

#include "platform/device/Log.h"

namespace tps {
namespace {

namespace fs = std::filesystem;

// A file that can't be opened reads as an empty string, so callers may pass a path that need not
// exist, such as a write-ahead log.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces the whole content. The temporary stream closes at the end of the statement, so the
// bytes are in the file before the next line opens it. The folder must already exist.
void WriteBytes(const fs::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

// Runs SQL on a file behind the store's back.
void RunSql(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  // A failed ASSERT returns from this helper only; the calling test goes on.
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  // SQLite allocates the message, so SQLite must free it; a null pointer, left when the SQL
  // succeeds, is accepted.
  sqlite3_free(error);
  sqlite3_close(db);
}

// GoogleTest builds a new fixture for each test, so paths and files are not shared between tests.
class SettingsStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    std::string pattern = (fs::temp_directory_path() / "tps-settings-XXXXXX").string();
    // mkdtemp writes the chosen name over the X characters, so it needs a writable string, and the
    // pattern holds the real path afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    // The profile folder is not created here: Open has to make it, and a test that writes the file
    // without a store must create the folder first.
    file_ = dir_ / "profile" / "settings.db";
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code form does not throw, so a failed removal can't break the teardown.
    fs::remove_all(dir_, ec);
    Log::SetEcho(true);
  }

  // Closes and opens the file again, as a restart of the game does.
  void Reopen(SettingsStore& store) {
    // Close commits pending writes but leaves the backup alone, unlike CloseClean.
    store.Close();
    ASSERT_TRUE(store.Open(file_));
  }

  // A store with a few known values and a backup of them, then a later change that the backup lacks.
  void MakeStoreWithBackup() {
    // Afterwards volume is 8 in the live file and 7 in the backup, so reading it tells which of
    // the two a store took its values from. Both hold 302 entries: volume, name and 300 fillers.
    SettingsStore store;
    ASSERT_TRUE(store.Open(file_));
    store.SetInt("volume", 7);
    store.SetString("name", "backed up");
    // Over 30,000 bytes of filler make the file long enough to be cut in half or overwritten from
    // byte 4096 on and still have its beginning intact.
    for (int i = 0; i < 300; ++i) store.SetString("filler/" + std::to_string(i), std::string(100, 'x'));
    store.CloseClean();
    ASSERT_TRUE(store.Open(file_));
    store.SetInt("volume", 8);
    // A plain Close: CloseClean here would carry the 8 into the backup and the two files could no
    // longer be told apart.
    store.Close();
  }

  // Picks the store's own messages out of the shared log, so that lines from elsewhere don't
  // disturb the counts.
  std::vector<std::string> StoreLines() {
    std::vector<std::string> lines;
    for (const std::string& line : Log::Lines())
      if (line.find("settings:") != std::string::npos) lines.push_back(line);
    return lines;
  }

  fs::path dir_;
  fs::path file_;
};

// What each reader gives after a history of writes, live and after a restart.
struct ReadCase {
  const char* name;
  std::function<void(SettingsStore&)> write;
  // None means that the key must be absent, and then HasKey and Count must agree.
  SettingType type;
  int intRead;  // read with -1, 0.5 and "none" as the defaults
  float floatRead;
  std::string stringRead;
};

// A reader of the wrong type gives its default and does not convert: after the string "5" is
// stored over the int 5, GetInt with default -1 gives -1. The last write decides the type as well
// as the value.
TEST_F(SettingsStoreTest, ReadsFollowTheLastWriteAndItsType) {
  const ReadCase cases[] = {
      {"never written", [](SettingsStore&) {}, SettingType::None, -1, 0.5f, "none"},
      {"int", [](SettingsStore& s) { s.SetInt("k", 42); }, SettingType::Int, 42, 0.5f, "none"},
      {"float", [](SettingsStore& s) { s.SetFloat("k", 2.25f); }, SettingType::Float, -1, 2.25f, "none"},
      {"string", [](SettingsStore& s) { s.SetString("k", "hi"); }, SettingType::String, -1, 0.5f, "hi"},
      {"empty string", [](SettingsStore& s) { s.SetString("k", ""); }, SettingType::String, -1, 0.5f, ""},
      {"int zero", [](SettingsStore& s) { s.SetInt("k", 0); }, SettingType::Int, 0, 0.5f, "none"},
      {"int extremes", [](SettingsStore& s) { s.SetInt("k", std::numeric_limits<int>::min()); },
       SettingType::Int, std::numeric_limits<int>::min(), 0.5f, "none"},
      {"int then string",
       [](SettingsStore& s) {
         s.SetInt("k", 5);
         s.SetString("k", "5");
       },
       SettingType::String, -1, 0.5f, "5"},
      {"string then float, across a commit",
       [](SettingsStore& s) {
         s.SetString("k", "x");
         // Ending the frame puts the string on disk, so the float has to replace a saved row and
         // not just a pending change.
         s.EndFrame();
         s.SetFloat("k", -1.5f);
       },
       SettingType::Float, -1, -1.5f, "none"},
      {"deleted",
       [](SettingsStore& s) {
         s.SetInt("k", 1);
         // The key was never committed, so the delete has to cancel a pending write.
         s.DeleteKey("k");
       },
       SettingType::None, -1, 0.5f, "none"},
      {"deleted after a commit",
       [](SettingsStore& s) {
         s.SetInt("k", 1);
         s.EndFrame();
         // Here the row is already saved, so the delete itself has to reach the file, or the key
         // would come back after the restart.
         s.DeleteKey("k");
       },
       SettingType::None, -1, 0.5f, "none"},
      {"written again after a delete",
       [](SettingsStore& s) {
         s.SetInt("k", 1);
         s.EndFrame();
         s.DeleteKey("k");
         s.SetString("k", "back");
       },
       SettingType::String, -1, 0.5f, "back"},
      {"written after delete-all",
       [](SettingsStore& s) {
         s.SetInt("k", 1);
         s.EndFrame();
         s.DeleteAll();
         s.SetInt("k", 2);
       },
       SettingType::Int, 2, 0.5f, "none"},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the backup along with the file, so nothing from the case before can show up in this
    // one.
    fs::remove_all(file_.parent_path());
    SettingsStore store;
    ASSERT_TRUE(store.Open(file_));
    c.write(store);
    // The first pass reads while writes may still be pending; the Reopen at its end makes the
    // second pass read what reached the file.
    for (const char* when : {"live", "after a restart"}) {
      SCOPED_TRACE(when);
      EXPECT_EQ(store.TypeOf("k"), c.type);
      EXPECT_EQ(store.HasKey("k"), c.type != SettingType::None);
      EXPECT_EQ(store.Count(), c.type != SettingType::None ? 1u : 0u);
      EXPECT_EQ(store.GetInt("k", -1), c.intRead);
      EXPECT_EQ(store.GetFloat("k", 0.5f), c.floatRead);
      EXPECT_EQ(store.GetString("k", "none"), c.stringRead);
      Reopen(store);
    }
  }
  // Without a default argument, a missing key reads as zero or as an empty string.
  SettingsStore fresh;
  fresh.OpenInMemory();
  EXPECT_EQ(fresh.GetInt("k"), 0);
  EXPECT_EQ(fresh.GetFloat("k"), 0.f);
  EXPECT_EQ(fresh.GetString("k"), "");
}

TEST_F(SettingsStoreTest, OddKeysAndValuesRoundTrip) {
  // The key with a NUL inside is built with its length, 10, because a plain literal would stop
  // after "nul". The key that quotes SQL would do harm if keys were pasted into statements instead
  // of bound.
  std::vector<std::string> keys = {"",
                                   " ",
                                   "with spaces  ",
                                   "it's \"quoted\"",
                                   "'; DROP TABLE settings; --",
                                   "?1 ?2 :name @x $y",
                                   "ключ",
                                   "日本語のキー",
                                   "pad 🎮",
                                   std::string("nul\0inside", 10),
                                   "\xff\xfe not utf-8",
                                   "line\nbreak\ttab",
                                   std::string(10000, 'k')};
  const float floats[] = {std::numeric_limits<float>::quiet_NaN(),
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(),
                          -0.f,
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::max(),
                          0.1f};
  SettingsStore store;
  ASSERT_TRUE(store.Open(file_));
  // The key is repeated in the value, so the odd bytes are tested as stored text too.
  for (const std::string& key : keys) store.SetString(key, "value of " + key);
  for (size_t i = 0; i < std::size(floats); ++i) store.SetFloat("float/" + std::to_string(i), floats[i]);
  Reopen(store);

  std::vector<std::string> expected = keys;
  for (size_t i = 0; i < std::size(floats); ++i) expected.push_back("float/" + std::to_string(i));
  // std::string orders by unsigned bytes, so this also fixes the order Keys must return: the key
  // starting with \xff comes last.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(store.Keys(), expected);
  EXPECT_EQ(store.Count(), expected.size());
  for (const std::string& key : keys) EXPECT_EQ(store.GetString(key), "value of " + key) << key;
  for (size_t i = 0; i < std::size(floats); ++i) {
    // The default 1 is not among the tested values, so a lost float can't pass as a stored one.
    const float read = store.GetFloat("float/" + std::to_string(i), 1.f);
    // NaN is unequal to itself and needs its own check. The others are compared by bits, because
    // -0 and 0 compare equal as floats and a lost sign would go unnoticed.
    if (std::isnan(floats[i]))
      EXPECT_TRUE(std::isnan(read));
    else
      EXPECT_EQ(std::bit_cast<uint32_t>(read), std::bit_cast<uint32_t>(floats[i])) << floats[i];
  }
}

// Covers saved keys, a pending key and a write after the delete in the same frame: the first two
// must go, the third must stay.
TEST_F(SettingsStoreTest, DeleteAllIsSavedAndLaterWritesSurviveIt) {
  SettingsStore store;
  ASSERT_TRUE(store.Open(file_));
  for (int i = 0; i < 50; ++i) store.SetInt("old/" + std::to_string(i), i);
  store.EndFrame();
  store.SetInt("old/unsaved", 1);
  store.DeleteAll();
  store.SetInt("new", 3);
  EXPECT_EQ(store.Keys(), std::vector<std::string>{"new"});
  Reopen(store);  // Close commits the frame in progress
  EXPECT_EQ(store.Keys(), std::vector<std::string>{"new"});
  EXPECT_EQ(store.GetInt("new"), 3);
}

TEST_F(SettingsStoreTest, AFrameReachesTheFileWholeAtEndFrameAndOnlyThen) {
  SettingsStore store;
  ASSERT_TRUE(store.Open(file_));
  store.SetInt("a", 1);
  store.SetString("b", "two");
  store.EndFrame();
  // In write-ahead mode SQLite appends commits to this side file before moving them into the main
  // one, so both must be compared to notice a write.
  const fs::path wal = file_.string() + "-wal";
  auto onDisk = [&] { return ReadBytes(file_) + ReadBytes(wal); };
  // A second store on the same file sees committed data only, which shows what a crash at this
  // moment would leave.
  auto seenByAnotherReader = [&] {
    SettingsStore reader;
    EXPECT_TRUE(reader.Open(file_));
    return reader.Keys();
  };

  const std::string before = onDisk();
  store.EndFrame();  // nothing changed
  store.SetInt("a", 1);
  store.SetString("b", "two");  // the same values again
  store.EndFrame();
  store.Save();
  EXPECT_EQ(onDisk(), before) << "written although nothing changed";

  // One insert, one delete and one change of type in a single frame: another reader must go from a
  // and b straight to b and c, with no state in between.
  store.SetInt("c", 3);
  store.DeleteKey("a");
  store.SetFloat("b", 2.f);
  EXPECT_EQ(onDisk(), before) << "written before the frame ended";
  EXPECT_EQ(seenByAnotherReader(), (std::vector<std::string>{"a", "b"}));
  store.EndFrame();
  EXPECT_EQ(seenByAnotherReader(), (std::vector<std::string>{"b", "c"}));
  EXPECT_FALSE(store.HasPendingChanges());
}

TEST_F(SettingsStoreTest, SaveAndPauseCommitAtOnce) {
  for (auto commit : {&SettingsStore::Save, &SettingsStore::OnAppPaused}) {
    SettingsStore store;
    ASSERT_TRUE(store.Open(file_));
    // Adding one makes the value differ from the saved one, since equal values are not written.
    // The file outlives the pass, so k becomes 1 with Save and then 2 with OnAppPaused.
    store.SetInt("k", store.GetInt("k") + 1);
    (store.*commit)();
    // The first store is still open here, so the value can't have arrived through its closing
    // commit.
    SettingsStore reader;
    ASSERT_TRUE(reader.Open(file_));
    EXPECT_EQ(reader.GetInt("k"), store.GetInt("k"));
  }
}

TEST_F(SettingsStoreTest, AFailedCommitIsLoggedOnceAndRetried) {
  SettingsStore store;
  ASSERT_TRUE(store.Open(file_));
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock at once, without any change being made, so the commits of
  // the store fail until the rollback.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  for (int frame = 0; frame < 3; ++frame) {
    store.SetInt("k", frame);
    store.EndFrame();
  }
  // Three frames failed but one line was logged; otherwise a lasting lock would fill the log at
  // frame rate.
  EXPECT_EQ(StoreLines().size(), 1u);
  EXPECT_TRUE(Log::Contains("cannot save to " + file_.string() + " (database is locked)"));
  EXPECT_EQ(store.GetInt("k"), 2);
  EXPECT_TRUE(store.HasPendingChanges());

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // No value is set before this call: the changes kept from the failed frames, with k at 2, must
  // be written by themselves.
  store.EndFrame();
  EXPECT_FALSE(store.HasPendingChanges());
  Reopen(store);
  EXPECT_EQ(store.GetInt("k"), 2);
}

struct Damage {
  const char* name;
  std::function<void(const fs::path&)> apply;
  // The start of the reason expected in the log; an empty one accepts whatever reason is given, as
  // for damage where the wording is left open.
  const char* reason;
};

const Damage kDamages[] = {
    {"garbage", [](const fs::path& f) { WriteBytes(f, std::string(8192, '\x5a')); },
     "file is not a database"},
    {"text", [](const fs::path& f) { WriteBytes(f, "volume=7\nname=me\n"); }, "file is not a database"},
    {"truncated", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }, "database disk image"},
    {"overwritten page",
     [](const fs::path& f) {
       std::string bytes = ReadBytes(f);
       // Leaves the first 4096 bytes whole, so the file still starts like a database and the
       // damage lies further in. The file must have at least 4608 bytes, which the fillers
       // provide.
       std::fill_n(bytes.begin() + 4096, 512, '\x7f');
       WriteBytes(f, bytes);
     },
     ""},
    {"emptied", [](const fs::path& f) { WriteBytes(f, ""); }, "file is empty"},
    {"another program's database",
     [](const fs::path& f) {
       // SQLite creates the file anew, so this is a sound database that merely lacks the settings
       // table.
       fs::remove(f);
       RunSql(f, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1);");
     },
     "not a settings file"},
    {"settings table missing", [](const fs::path& f) { RunSql(f, "DROP TABLE settings"); },
     "not a settings file: no such table"},
    {"header of an unknown file format",
     [](const fs::path& f) {
       std::string bytes = ReadBytes(f);
       bytes[18] = bytes[19] = '\x09';  // the read and write format versions
       WriteBytes(f, bytes);
     },
     ""},
    {"a folder in its place",
     [](const fs::path& f) {
       fs::remove(f);
       fs::create_directory(f);
     },
     "not a file"},
    {"a link to nothing in its place",
     [](const fs::path& f) {
       // The old file has to go first, as a link can't be created over an existing name.
       fs::remove(f);
       fs::create_symlink(f.parent_path() / "gone.db", f);
     },
     "not a file"},
};

TEST_F(SettingsStoreTest, AnUnreadableFileIsSetAsideAndTheBackupRestored) {
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    // Also clears the file set aside by the case before, so each case expects the number 1.
    fs::remove_all(file_.parent_path());
    MakeStoreWithBackup();
    damage.apply(file_);
    // A folder or a dangling link has no bytes to compare, so an empty string stands for it.
    const std::string damaged = fs::is_regular_file(file_) ? ReadBytes(file_) : "";
    Log::Clear();

    SettingsStore store;
    EXPECT_TRUE(store.Open(file_));
    const fs::path aside = file_.string() + ".corrupt-1";
    ASSERT_EQ(StoreLines().size(), 1u);
    // Position 0 means that the line begins with this text, not just that it contains it.
    EXPECT_EQ(StoreLines()[0].find("settings: " + file_.string() + " is unreadable (" + damage.reason), 0u)
        << StoreLines()[0];
    EXPECT_NE(StoreLines()[0].find("; kept it as " + aside.string() + " and restored the last backup"),
              std::string::npos)
        << StoreLines()[0];
    EXPECT_EQ(StoreLines()[0].find('\n'), std::string::npos) << "one line per message";
    if (fs::is_regular_file(aside)) {
      EXPECT_EQ(ReadBytes(aside), damaged);
    }
    // symlink_status looks at the link itself; following it would report the dangling link as
    // missing.
    EXPECT_TRUE(fs::exists(fs::symlink_status(aside)));
    // 7 is the value of the backup; the later 8 was lost with the live file.
    EXPECT_EQ(store.GetInt("volume"), 7);
    EXPECT_EQ(store.GetString("name"), "backed up");
    EXPECT_EQ(store.Count(), 302u);

    store.SetInt("after", 1);  // the restored file is a working store
    Reopen(store);
    EXPECT_EQ(store.GetInt("after"), 1);
    // Still one line after the restart: the repaired file is not reported again.
    EXPECT_EQ(StoreLines().size(), 1u);
  }
}

// Opening a pipe for reading normally waits for a writer, so a store that opened it before looking
// at its type could hang here. The type of the file set aside shows that the pipe itself was
// moved.
TEST_F(SettingsStoreTest, APipeInPlaceOfTheFileGoesAsideForTheBackup) {
  MakeStoreWithBackup();
  fs::remove(file_);
  ASSERT_EQ(mkfifo(file_.c_str(), 0600), 0);
  SettingsStore store;
  EXPECT_TRUE(store.Open(file_));
  EXPECT_EQ(store.GetString("name"), "backed up");
  EXPECT_EQ(fs::status(file_.string() + ".corrupt-1").type(), fs::file_type::fifo);
}

// Changes one byte inside a stored value, where the page checks of SQLite do not look.
void AlterStoredValue(const fs::path& file, std::string_view value) {
  std::string bytes = ReadBytes(file);
  // Searches the main file only, so the store must be closed first, with its commits moved out of
  // the write-ahead log.
  const size_t at = bytes.find(value);
  ASSERT_NE(at, std::string::npos) << "the value is not in the file";
  // Flips the lowest bit of the last character: "backed up" becomes "backed uq". The length stays
  // the same, so the database structure remains valid and only a check sum can tell.
  bytes[at + value.size() - 1] ^= 0x01;
  WriteBytes(file, bytes);
}

TEST_F(SettingsStoreTest, ADamagedValueIsNeverReadBackAlteredInSilence) {
  MakeStoreWithBackup();
  AlterStoredValue(file_, "backed up");
  {
    SettingsStore store;
    ASSERT_TRUE(store.Open(file_));
    EXPECT_EQ(store.GetString("name"), "backed up");
    // 8 and not 7: a single damaged value is replaced from the backup, without rolling the whole
    // file back.
    EXPECT_EQ(store.GetInt("volume"), 8) << "values that are whole stay as they were";
    ASSERT_EQ(StoreLines().size(), 1u);
    EXPECT_NE(StoreLines()[0].find("1 saved values of " + file_.string() +
                                   " were damaged; took name from the last backup"),
              std::string::npos)
        << StoreLines()[0];
  }
  Log::Clear();
  SettingsStore again;
  ASSERT_TRUE(again.Open(file_));
  EXPECT_EQ(again.GetString("name"), "backed up");
  EXPECT_TRUE(StoreLines().empty()) << "the repaired value was written back with a good check sum";

  // Without a backup that holds it, the value is kept as read, and the log says so.
  again.SetString("motto", "only in the live file");
  // CloseClean would copy motto into the backup, and the case without a spare copy would not
  // arise.
  again.Close();
  AlterStoredValue(file_, "only in the live file");
  Log::Clear();
  SettingsStore kept;
  ASSERT_TRUE(kept.Open(file_));
  EXPECT_TRUE(Log::Contains("kept motto as read (no backup holds them)"));
}

// The old table has no column for a check sum. The first Open has to add the sums, which shows
// when a value altered afterwards is reported as damaged.
TEST_F(SettingsStoreTest, FilesOfTheFirstFormatGetTheirCheckSumsAndKeepTheirValues) {
  // SQLite creates a missing file but not a missing folder.
  fs::create_directories(file_.parent_path());
  RunSql(file_,
         "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
         "ivalue INTEGER, fvalue REAL, svalue TEXT) WITHOUT ROWID;"
         "INSERT INTO settings VALUES('haveCoins', 1, 2050, NULL, NULL);"
         "INSERT INTO settings VALUES('PlayerName', 3, NULL, NULL, 'Ann');"
         "PRAGMA application_id=1414550355; PRAGMA user_version=1;");
  {
    SettingsStore store;
    ASSERT_TRUE(store.Open(file_));
    EXPECT_EQ(store.GetInt("haveCoins"), 2050);
    EXPECT_EQ(store.GetString("PlayerName"), "Ann");
  }
  AlterStoredValue(file_, "Ann");
  SettingsStore store;
  ASSERT_TRUE(store.Open(file_));
  EXPECT_TRUE(Log::Contains("were damaged; kept PlayerName as read"));
  EXPECT_EQ(store.GetInt("haveCoins"), 2050);
}

TEST_F(SettingsStoreTest, AFileThatCannotBeWrittenStillGivesItsValues) {
  MakeStoreWithBackup();
  // Another program holds the file for itself: this session cannot write it, but the player's values
  // must not read as a new player's.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
  // In exclusive mode the connection keeps its lock after the COMMIT, until it is closed at the
  // end of the test.
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN IMMEDIATE; COMMIT;", nullptr, nullptr,
                         nullptr),
            SQLITE_OK);
  SettingsStore store;
  // Open returns false because nothing can be saved, yet the values are loaded: 8 shows that they
  // come from the live file and not from the backup.
  EXPECT_FALSE(store.Open(file_));
  EXPECT_FALSE(store.IsPersistent());
  EXPECT_EQ(store.GetInt("volume"), 8);
  EXPECT_EQ(store.GetString("name"), "backed up");
  ASSERT_EQ(StoreLines().size(), 1u);
  EXPECT_NE(StoreLines()[0].find("values from it; settings are kept in memory only"), std::string::npos)
      << StoreLines()[0];
  sqlite3_close(other);
}

TEST_F(SettingsStoreTest, AnUnreadableFileWithoutAGoodBackupGivesAnEmptyStore) {
  const struct {
    const char* name;
    std::function<void(const fs::path&)> spoilBackup;
    const char* why;
  } backups[] = {
      {"no backup", [](const fs::path& b) { fs::remove(b); }, "there is no backup"},
      {"garbage backup", [](const fs::path& b) { WriteBytes(b, "not a backup"); },
       "the backup is unreadable too"},
  };
  for (const auto& backup : backups) {
    SCOPED_TRACE(backup.name);
    fs::remove_all(file_.parent_path());
    MakeStoreWithBackup();
    backup.spoilBackup(file_.string() + ".bak");
    WriteBytes(file_, "garbage");
    Log::Clear();

    SettingsStore store;
    // Starting empty still counts as success, since the new file can be written; the restart below
    // proves it.
    EXPECT_TRUE(store.Open(file_));
    ASSERT_EQ(StoreLines().size(), 1u);
    EXPECT_NE(StoreLines()[0].find("and started with empty settings (" + std::string(backup.why) + ")"),
              std::string::npos)
        << StoreLines()[0];
    EXPECT_EQ(store.Count(), 0u);
    store.SetInt("fresh", 1);
    Reopen(store);
    EXPECT_EQ(store.GetInt("fresh"), 1);
  }
}

TEST_F(SettingsStoreTest, ASetAsideFileNeverReplacesAnEarlierOne) {
  MakeStoreWithBackup();
  fs::create_directories(file_.parent_path());
  WriteBytes(file_.string() + ".corrupt-1", "from last week");
  // Number 1 is taken, so the two damaged files must get 2 and 3, and the earlier file must keep
  // its content.
  for (int expected = 2; expected <= 3; ++expected) {
    WriteBytes(file_, "damaged " + std::to_string(expected));
    SettingsStore store;
    ASSERT_TRUE(store.Open(file_));
    EXPECT_EQ(ReadBytes(file_.string() + ".corrupt-" + std::to_string(expected)),
              "damaged " + std::to_string(expected));
  }
  EXPECT_EQ(ReadBytes(file_.string() + ".corrupt-1"), "from last week");
}

// A missing file is not damage: the backup is still there, but it is not restored and nothing is
// logged.
TEST_F(SettingsStoreTest, AFileRemovedOnPurposeStartsEmptyWithoutComplaint) {
  MakeStoreWithBackup();
  fs::remove(file_);
  SettingsStore store;
  ASSERT_TRUE(store.Open(file_));
  EXPECT_EQ(store.Count(), 0u);
  EXPECT_TRUE(StoreLines().empty());
}

TEST_F(SettingsStoreTest, ACrashWhileBackingUpKeepsTheLastBackupUsable) {
  MakeStoreWithBackup();
  WriteBytes(file_.string() + ".bak-new", "half a backup");  // left by a crash during CloseClean
  WriteBytes(file_, "garbage");
  SettingsStore store;
  ASSERT_TRUE(store.Open(file_));
  // The half-written copy has a name of its own, so the finished backup with 7 is still the one
  // restored.
  EXPECT_EQ(store.GetInt("volume"), 7);
  store.SetInt("volume", 9);
  store.CloseClean();
  EXPECT_FALSE(fs::exists(file_.string() + ".bak-new"));
  // Damaging the file once more forces a second restore: 9 shows that CloseClean replaced the
  // backup despite the leftover.
  WriteBytes(file_, "garbage again");
  ASSERT_TRUE(store.Open(file_));
  EXPECT_EQ(store.GetInt("volume"), 9);
}

TEST_F(SettingsStoreTest, EntriesThatHoldNoSettingAreSkipped) {
  {
    SettingsStore store;
    ASSERT_TRUE(store.Open(file_));
    store.SetInt("good", 1);
  }
  // Type 9 stands for no setting, and 5000000000 exceeds the largest int, 2147483647. Both rows
  // must be skipped, not cut to fit, and the count of 2 in the log covers them.
  RunSql(file_,
         "INSERT INTO settings(key, type, ivalue, fvalue, svalue) VALUES('unknown type', 9, 1, NULL, NULL);"
         "INSERT INTO settings(key, type, ivalue, fvalue, svalue) VALUES('too big', 1, 5000000000, NULL, "
         "NULL);");
  SettingsStore store;
  ASSERT_TRUE(store.Open(file_));
  EXPECT_EQ(store.Keys(), std::vector<std::string>{"good"});
  EXPECT_TRUE(Log::Contains("settings: ignored 2 entries of " + file_.string()));
  EXPECT_TRUE(StoreLines().size() == 1u && StoreLines()[0].find("ignored") != std::string::npos);
}

TEST_F(SettingsStoreTest, AnUnwritablePlaceKeepsSettingsInMemory) {
  fs::create_directories(dir_);
  // A plain file takes the folder's name, so neither the folder nor the settings file can be
  // created.
  WriteBytes(dir_ / "profile", "a file where the folder should be");
  SettingsStore store;
  EXPECT_FALSE(store.Open(file_));
  ASSERT_EQ(StoreLines().size(), 1u);
  EXPECT_NE(StoreLines()[0].find(file_.string()), std::string::npos);
  EXPECT_NE(StoreLines()[0].find("in memory only"), std::string::npos);
  EXPECT_FALSE(store.IsPersistent());
  store.SetInt("k", 4);
  // With no file behind the store, ending the frame and closing must neither lose the value nor
  // log again; the one line from Open is enough.
  store.EndFrame();
  EXPECT_EQ(store.GetInt("k"), 4);
  store.CloseClean();
  EXPECT_EQ(StoreLines().size(), 1u);
}

}  // namespace
}  // namespace tps
