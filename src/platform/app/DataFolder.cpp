/*
 * Picks the folder for saved settings from the command line and the environment, or makes a
 * scratch folder named after the process id.
 */
#include "platform/app/DataFolder.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include <unistd.h>

namespace tps {

std::filesystem::path DataFolder(const std::string& fromCommandLine) {
  if (!fromCommandLine.empty()) return fromCommandLine;
  // A variable that is set but empty counts as unset, so the search moves on to the next
  // candidate.
  if (const char* dir = std::getenv("TPS_DATA_DIR"); dir && *dir) return dir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "tps";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "tps";
  return std::filesystem::temp_directory_path() / "tps";
}

bool DataFolderNamed(const std::string& fromCommandLine) {
  const char* dir = std::getenv("TPS_DATA_DIR");
  return !fromCommandLine.empty() || (dir && *dir);
}

std::filesystem::path MakeScratchDataFolder() {
  std::error_code error;
  const std::filesystem::path base = std::filesystem::temp_directory_path(error);
  if (error) return {};
  const std::filesystem::path folder = base / ("tps-run-" + std::to_string(::getpid()));
  // Process ids get reused, so a folder left under the same name is cleared first. If it survives,
  // create_directories returns false and the result is the empty path.
  std::filesystem::remove_all(folder, error);
  if (!std::filesystem::create_directories(folder, error) || error) return {};
  return folder;
}

}  // namespace tps
