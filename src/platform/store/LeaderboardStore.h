#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace tps {

/// One line of a leaderboard: who (a key of the caller's, a shown name and a badge number such as a flag)
/// and their scores by name. The store ranks nothing; callers order entries as their boards need.
struct LeaderboardEntry {
  std::string key;
  std::string name;
  int badge = 0;
  std::map<std::string, int> scores;

  friend bool operator==(const LeaderboardEntry&, const LeaderboardEntry&) = default;
};

/// Leaderboards kept on the device in an SQLite file: boards by name, each a list of entries in the order
/// they were first added. Writing an entry with a key the board holds replaces its name, badge and the
/// scores given, and keeps its place in the list. Every value reaches SQL as a bound parameter. A file
/// that is not a leaderboard is set aside (`<file>.unreadable`) and a new one started; when no file can be
/// used the store keeps nothing and reads empty. Main thread only.
class LeaderboardStore {
 public:
  LeaderboardStore() = default;
  LeaderboardStore(const LeaderboardStore&) = delete;
  LeaderboardStore& operator=(const LeaderboardStore&) = delete;
  ~LeaderboardStore() { Close(); }

  /// The app's store, `<data folder>/leaderboard.db`, opened on first use.
  static LeaderboardStore& Shared();
  /// Where Shared() opens its file; closes the one open.
  static void SetSharedFile(const std::filesystem::path& file);

  /// Opens or creates `file` (and its folder). False, with the reason logged, when nothing can be kept.
  bool Open(const std::filesystem::path& file);
  void Close();
  bool IsOpen() const { return db_ != nullptr; }
  const std::filesystem::path& file() const { return file_; }

  /// Adds or updates entries of `board`, all in one transaction. False when they could not be written.
  bool Put(std::string_view board, const std::vector<LeaderboardEntry>& entries);
  bool Put(std::string_view board, const LeaderboardEntry& entry) { return Put(board, std::vector{entry}); }
  /// The entries of `board` in the order they were first added.
  std::vector<LeaderboardEntry> Entries(std::string_view board) const;
  int Count(std::string_view board) const;
  /// Forgets every board.
  void DeleteAll();

 private:
  static LeaderboardStore& Instance();
  bool OpenFile();
  bool Exec(const char* sql) const;
  void Report(const std::string& what) const;

  sqlite3* db_ = nullptr;
  std::filesystem::path file_;
};

}  // namespace tps
