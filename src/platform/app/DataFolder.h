#pragma once
#include <filesystem>
#include <string>

namespace tps {

/// Where the saved settings live: `--data-dir`, else $TPS_DATA_DIR, else $XDG_DATA_HOME/tps, else
/// ~/.local/share/tps, else a folder under the temporary directory.
std::filesystem::path DataFolder(const std::string& fromCommandLine);

}  // namespace tps
