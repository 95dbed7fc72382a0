#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace tps {

/// `file` with `suffix` appended to its name: `settings.db` + `.bak` is `settings.db.bak`.
std::filesystem::path PathWithSuffix(const std::filesystem::path& file, std::string_view suffix);

/// The first `<file>.corrupt-N` that names no file yet, so an earlier one is never overwritten.
std::filesystem::path FreeSetAsideName(const std::filesystem::path& file);

/// Renames a database and its write-ahead log to `aside` and drops its shared-memory index, so a new file at
/// the same place starts clean. False, with `error` filled, when the file or its log cannot be moved.
bool SetAsideDatabase(const std::filesystem::path& file, const std::filesystem::path& aside,
                      std::string& error);

/// Removes a database file together with its log and index files, if they exist.
void RemoveDatabase(const std::filesystem::path& file);

}  // namespace tps
