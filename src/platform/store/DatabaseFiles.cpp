/*
 * Treats a SQLite database as the group of files it is, so that a stale log does not stay behind
 * for the next database at that path. A caller picks a name with FreeSetAsideName and hands it to
 * SetAsideDatabase, which renames the log to match, keeping the pair together.
 */
#include "platform/store/DatabaseFiles.h"

#include <system_error>

namespace tps {
namespace fs = std::filesystem;

namespace {

// The names SQLite gives a database's side files.
constexpr std::string_view kWal = "-wal";
constexpr std::string_view kShm = "-shm";
constexpr std::string_view kJournal = "-journal";

bool Exists(const fs::path& path) {
  std::error_code ec;
  // A dangling link, or a path whose status cannot be read, counts as existing.
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

}  // namespace

fs::path PathWithSuffix(const fs::path& file, std::string_view suffix) {
  std::string name = file.string();
  name += suffix;
  return fs::path(name);
}

fs::path FreeSetAsideName(const fs::path& file) {
  for (int n = 1;; ++n) {
    fs::path candidate = PathWithSuffix(file, ".corrupt-" + std::to_string(n));
    // A leftover log under the candidate name would attach itself to the file moved there.
    if (!Exists(candidate) && !Exists(PathWithSuffix(candidate, kWal))) return candidate;
  }
}

bool SetAsideDatabase(const fs::path& file, const fs::path& aside, std::string& error) {
  std::error_code ec;
  // The log goes first: left next to a new file, it would be replayed into it.
  for (std::string_view side : {kWal, kJournal}) {
    fs::path from = PathWithSuffix(file, side);
    if (!Exists(from)) continue;
    fs::rename(from, PathWithSuffix(aside, side), ec);
    // Losing the log is preferred to leaving it; a successful remove also clears the rename's
    // error.
    if (ec) fs::remove(from, ec);
    if (ec) {
      error = "cannot remove " + from.string() + ": " + ec.message();
      return false;
    }
  }
  fs::rename(file, aside, ec);
  if (ec) {
    error = ec.message();
    return false;
  }
  // SQLite rebuilds this index from the log, so a failure here is ignored.
  fs::remove(PathWithSuffix(file, kShm), ec);
  return true;
}

void RemoveDatabase(const fs::path& file) {
  std::error_code ec;
  fs::remove(file, ec);
  for (std::string_view side : {kWal, kShm, kJournal}) fs::remove(PathWithSuffix(file, side), ec);
}

}  // namespace tps
