#pragma once
#include <filesystem>
#include <string>

namespace tps {

/// Where the saved settings live: `--data-dir`, else $TPS_DATA_DIR, else $XDG_DATA_HOME/tps, else
/// ~/.local/share/tps, else a folder under the temporary directory.
std::filesystem::path DataFolder(const std::string& fromCommandLine);

/// True when the folder was named for this run (`--data-dir` or $TPS_DATA_DIR), not taken by default.
bool DataFolderNamed(const std::string& fromCommandLine);

/// A new empty folder of this process's own under the temporary directory; empty on failure.
std::filesystem::path MakeScratchDataFolder();

}  // namespace tps
