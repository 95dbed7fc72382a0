#pragma once
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace tps::build {

/// The navigation mesh bakes of the scenes under `assetsDir` (read as the game reads them): for each
/// scene with a navigation surface, `scenes/NAME.navmesh` and its bytes. False with the reason when a
/// scene does not load or a surface has no mesh.
bool BakeNavMeshes(const std::filesystem::path& assetsDir, const std::vector<std::string>& scenes,
                   std::vector<std::pair<std::filesystem::path, std::string>>& bakes, std::string& error);

}  // namespace tps::build
