/*
 * Picks the first candidate that is not empty, treating a variable set to an empty string as
 * unset. It only builds the path and creates no folder; the first two candidates are used as
 * given, without a "tps" subfolder.
 */
#include "platform/app/DataFolder.h"

#include <cstdlib>

namespace tps {

std::filesystem::path DataFolder(const std::string& fromCommandLine) {
  if (!fromCommandLine.empty()) return fromCommandLine;
  if (const char* dir = std::getenv("TPS_DATA_DIR"); dir && *dir) return dir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "tps";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "tps";
  return std::filesystem::temp_directory_path() / "tps";
}

}  // namespace tps
