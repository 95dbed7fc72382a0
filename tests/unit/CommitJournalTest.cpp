#include "platform/store/CommitJournal.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>

#include "platform/device/Log.h"
#include "platform/store/SettingsStore.h"

namespace tps {
namespace {

namespace fs = std::filesystem;

// The browser's localStorage: outlives every store, and can be made to refuse one entry (full).
struct Shelf {
  std::map<uint64_t, std::string> entries;
  uint64_t refused = 0;
};

class MapShelf : public JournalShelf {
 public:
  explicit MapShelf(std::shared_ptr<Shelf> shelf) : shelf_(std::move(shelf)) {}
  bool Put(uint64_t number, const std::string& text) override {
    if (number == shelf_->refused) return false;
    shelf_->entries[number] = text;
    return true;
  }
  std::vector<std::pair<uint64_t, std::string>> Entries() const override {
    return {shelf_->entries.begin(), shelf_->entries.end()};
  }
  void Drop(uint64_t number) override { shelf_->entries.erase(number); }

 private:
  std::shared_ptr<Shelf> shelf_;
};

uint32_t Bits(float f) {
  uint32_t bits = 0;
  std::memcpy(&bits, &f, sizeof bits);
  return bits;
}

// A data folder that reaches lasting storage late, as a browser's does: `Carry` copies it aside as the
// carry to IndexedDB would, `CloseTab` drops the store and puts the carried copy back, as the next visit
// finds it.
class CommitJournalTest : public testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    std::string pattern = (fs::temp_directory_path() / "tps-journal-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    fs::create_directories(dir_ / "data");
    shelf_ = std::make_shared<Shelf>();
  }
  void TearDown() override {
    store_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
    Log::SetEcho(true);
  }

  fs::path File() const { return dir_ / "data" / "settings.db"; }
  void Open() {
    store_ = std::make_unique<SettingsStore>();
    store_->UseJournal(std::make_unique<MapShelf>(shelf_));
    ASSERT_TRUE(store_->Open(File()));
  }
  void Carry() {
    fs::remove_all(dir_ / "carried");
    fs::copy(dir_ / "data", dir_ / "carried", fs::copy_options::recursive);
  }
  void CloseTab() {
    store_.reset();
    fs::remove_all(dir_ / "data");
    fs::copy(dir_ / "carried", dir_ / "data", fs::copy_options::recursive);
  }
  // One frame's changes, committed.
  void Frame(const std::function<void(SettingsStore&)>& change) {
    change(*store_);
    store_->EndFrame();
  }

  fs::path dir_;
  std::shared_ptr<Shelf> shelf_;
  std::unique_ptr<SettingsStore> store_;
};

TEST_F(CommitJournalTest, CommitsTheCarriedFilesLackComeBackAndStaleOnesNeverUndoLaterOnes) {
  Open();
  Frame([](SettingsStore& s) {
    s.SetInt("coins", 10);
    s.SetString("name", "first");
    s.SetInt("gone", 1);
  });
  Carry();
  Frame([](SettingsStore& s) {
    s.SetInt("coins", 20);
    s.SetFloat("volume", 0.1f);
    s.DeleteKey("gone");
  });
  Frame([](SettingsStore& s) { s.SetString("name", "third"); });
  CloseTab();
  Open();
  EXPECT_EQ(store_->GetInt("coins"), 20);
  EXPECT_EQ(Bits(store_->GetFloat("volume")), Bits(0.1f));
  EXPECT_EQ(store_->GetString("name"), "third");
  EXPECT_FALSE(store_->HasKey("gone"));
  EXPECT_TRUE(Log::Contains("took 2 commits the saved files lacked from the journal"));

  // Once carried, entries are stale: here the shelf missed the last commit, and writing its older
  // entries again would take the coins back to 20.
  shelf_->refused = shelf_->entries.rbegin()->first + 1;
  Frame([](SettingsStore& s) { s.SetInt("coins", 30); });
  Carry();
  CloseTab();
  Open();
  EXPECT_EQ(store_->GetInt("coins"), 30);
  EXPECT_EQ(store_->GetString("name"), "third");
  EXPECT_TRUE(shelf_->entries.empty());
}

TEST_F(CommitJournalTest, EraseAllAndDeletionsReplayInOrder) {
  Open();
  Frame([](SettingsStore& s) {
    s.SetInt("a", 1);
    s.SetInt("b", 2);
  });
  Carry();
  Frame([](SettingsStore& s) {
    s.DeleteAll();
    s.SetInt("c", 3);
  });
  Frame([](SettingsStore& s) {
    s.DeleteKey("c");
    s.SetInt("d", 4);
  });
  CloseTab();
  Open();
  EXPECT_EQ(store_->Keys(), std::vector<std::string>{"d"});
}

// A journal with a break gives back the commits before it and no later one: a later one alone would mix
// two states (here commit 3's name without commit 2's coins, or the reverse).
TEST_F(CommitJournalTest, ABrokenJournalStopsAtTheBreakAndKeepsWhatTheFilesHold) {
  struct Case {
    const char* what;
    std::function<void()> breakIt;  // before commit 3 or after the tab closed
    bool beforeCommit3;
    int coins;
    const char* name;
    const char* logged;
  };
  const Case cases[] = {
      {"a lost entry", [this] { shelf_->entries.erase(3); }, false, 20, "first",
       "lacks commit 3; the changes after commit 2 are dropped"},
      {"a damaged entry", [this] { shelf_->entries[3] = "{\"changes\":[[\"name\",\"i\","; }, false, 20,
       "first", "commit 3 of the journal of the last changes is unreadable"},
      {"a full shelf", [this] { shelf_->refused = 3; }, true, 20, "first",
       "commit 3 could not be put in the journal of the last changes (the shelf is full)"},
      {"a damaged mark", [this] { std::ofstream(dir_ / "data" / "settings.db.commit") << "x"; }, false, 10,
       "first", "settings.db.commit is unreadable; the journal of the last changes (4 commits)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    Open();
    Frame([](SettingsStore& s) {
      s.SetInt("coins", 10);
      s.SetString("name", "first");
    });
    Carry();
    Frame([](SettingsStore& s) { s.SetInt("coins", 20); });
    if (c.beforeCommit3) c.breakIt();
    Frame([](SettingsStore& s) { s.SetString("name", "third"); });
    Frame([](SettingsStore& s) { s.SetInt("coins", 40); });
    CloseTab();
    if (!c.beforeCommit3) c.breakIt();
    Open();
    EXPECT_EQ(store_->GetInt("coins"), c.coins);
    EXPECT_EQ(store_->GetString("name"), c.name);
    EXPECT_TRUE(Log::Contains(c.logged)) << (Log::Lines().empty() ? "" : Log::Lines().back());

    // The journal goes on whole after the break.
    shelf_->refused = 0;
    Carry();
    Frame([](SettingsStore& s) { s.SetInt("coins", 50); });
    CloseTab();
    Open();
    EXPECT_EQ(store_->GetInt("coins"), 50);
    EXPECT_EQ(store_->GetString("name"), c.name);
  }
}

}  // namespace
}  // namespace tps
