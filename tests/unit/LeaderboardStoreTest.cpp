// The device's leaderboard store: entries kept in the order first added, updated in place, kept across
// opens, names stored exactly (SQL-looking text included), boards apart, and a file that is not a
// leaderboard set aside rather than failing the game.
#include "platform/store/LeaderboardStore.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

namespace tps {
namespace {

namespace fs = std::filesystem;

// Each test works in a temporary folder of its own, named from the process id and the test name,
// so tests running side by side never open the same database.
class LeaderboardStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("tps-leaderboard-" + std::to_string(getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what a killed run may have left. The folder is not created again here, so the tests
    // that open `file` straight away also need Open to make the missing folder.
    fs::remove_all(folder);
    file = folder / "leaderboard.db";
  }
  void TearDown() override { fs::remove_all(folder); }

  static LeaderboardEntry Entry(std::string key, std::string name, int badge, int kills) {
    return {std::move(key), std::move(name), badge, {{"kills", kills}}};
  }

  fs::path folder, file;
};

TEST_F(LeaderboardStoreTest, KeepsEntriesInTheOrderFirstAddedAndUpdatesThemInPlace) {
  LeaderboardStore store;
  ASSERT_TRUE(store.Open(file));
  ASSERT_TRUE(
      store.Put("ranks", {Entry("a", "Ace", 1, 10), Entry("b", "Bea", 2, 30), Entry("c", "Cy", 3, 20)}));
  // Key "a" is already on the board, so this replaces its name, badge and stats but must leave it
  // first, ahead of "b" and "c".
  ASSERT_TRUE(store.Put("ranks", LeaderboardEntry{"a", "Ace Two", 7, {{"kills", 99}, {"headshots", 4}}}));
  ASSERT_TRUE(store.Put("other", Entry("a", "Elsewhere", 0, 1)));
  const std::vector<LeaderboardEntry> expected = {{"a", "Ace Two", 7, {{"kills", 99}, {"headshots", 4}}},
                                                  Entry("b", "Bea", 2, 30),
                                                  Entry("c", "Cy", 3, 20)};
  EXPECT_EQ(store.Entries("ranks"), expected);
  EXPECT_EQ(store.Count("other"), 1);
  EXPECT_EQ(store.Count("none"), 0);

  // Closed before the second store opens the same file, so what `again` reads has come from disk.
  store.Close();
  LeaderboardStore again;
  ASSERT_TRUE(again.Open(file));
  EXPECT_EQ(again.Entries("ranks"), expected) << "kept across opens";
  again.DeleteAll();
  EXPECT_TRUE(again.Entries("ranks").empty());
}

TEST_F(LeaderboardStoreTest, NamesAndBoardsAreStoredExactlyWhateverTheyHold) {
  LeaderboardStore store;
  ASSERT_TRUE(store.Open(file));
  const std::string names[] = {"Robert'); DROP TABLE leaderboard_entries;--", "\"quoted\" | bar", "",
                               "Zoë 名前"};
  // Each name is its own key too, so the four entries stay distinct and the empty text is tried as
  // a key as well.
  for (const std::string& name : names) ASSERT_TRUE(store.Put("x' OR '1'='1", Entry(name, name, 0, 1)));
  const std::vector<LeaderboardEntry> entries = store.Entries("x' OR '1'='1");
  ASSERT_EQ(entries.size(), 4u);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(entries[i].name, names[i]);
  EXPECT_EQ(store.Count("ranks"), 0);
}

TEST_F(LeaderboardStoreTest, AFileThatIsNotALeaderboardIsSetAsideAndANewOneStarted) {
  fs::create_directories(folder);
  // The temporary stream closes at the end of this statement, so the bytes are on disk before Open
  // looks at them.
  std::ofstream(file) << "these are not the bytes of a database, just a text file of some length";
  LeaderboardStore store;
  ASSERT_TRUE(store.Open(file));
  EXPECT_TRUE(fs::exists(folder / "leaderboard.db.unreadable"));
  EXPECT_TRUE(store.Put("ranks", Entry("a", "Ace", 1, 10)));
  EXPECT_EQ(store.Count("ranks"), 1);

  LeaderboardStore unusable;
  // leaderboard.db is a regular file by now, so no folder or database can be made beneath it and
  // Open has to fail. A store that failed to open must still answer calls: Put returns false and
  // Entries is empty.
  EXPECT_FALSE(unusable.Open(folder / "leaderboard.db" / "inside-a-file.db"));
  EXPECT_FALSE(unusable.Put("ranks", Entry("a", "Ace", 1, 10)));
  EXPECT_TRUE(unusable.Entries("ranks").empty());
}

}  // namespace
}  // namespace tps
