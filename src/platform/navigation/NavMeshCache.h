#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tps {

/// Built navigation meshes kept on disk by the hash of their geometry and settings, so an unchanged level
/// loads its mesh instead of building it. Each file is ours alone: a header with its format, Detour's
/// version, the key and a checksum of the tile; anything that does not check out is refused, never used.
class NavMeshCache {
 public:
  /// Where the files go: the folder given here, else $TPS_NAV_CACHE_DIR, else the user's cache folder
  /// ($XDG_CACHE_HOME/tps/navmesh, ~/.cache/tps/navmesh, or under the temporary directory). Empty: unset.
  static void SetFolder(std::filesystem::path folder);
  static std::filesystem::path Folder();
  /// Off: nothing is read or written (builds every time).
  static void SetEnabled(bool enabled);
  static bool Enabled();
  /// The file that holds the mesh for `key`.
  static std::filesystem::path FileFor(uint64_t key);

  /// The tile stored for `key`; false when there is none, with the reason when a file is there but
  /// cannot be used (damaged, another version, another key).
  static bool Load(uint64_t key, std::vector<uint8_t>& tile, std::string& reason);
  /// Stores the tile for `key` (written aside, then moved in place); false with the reason.
  static bool Save(uint64_t key, const std::vector<uint8_t>& tile, std::string& reason);
};

}  // namespace tps
