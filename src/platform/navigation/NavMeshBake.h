#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tps {

/// Navigation meshes baked ahead of time and shipped beside their scene (`Env2.json` → `Env2.navmesh`):
/// one file per scene holding the tile of each of its surfaces, each under the key of the geometry and
/// settings it was built from, so a bake the level has moved on from is never used.
class NavMeshBake {
 public:
  struct Entry {
    uint64_t key = 0;
    std::vector<uint8_t> tile;
  };
  enum class Lookup {
    Missing,  // no bake beside the scene
    Found,
    Stale,    // a sound bake, made from other geometry or settings
    Damaged,  // not a bake, another version, cut short or changed
  };

  /// The bake of the scene read from `sceneFile`.
  static std::filesystem::path FileFor(const std::filesystem::path& sceneFile);
  /// The tile baked under `key` in `file`; on Damaged, `reason` names the file and what is wrong.
  static Lookup Find(const std::filesystem::path& file, uint64_t key, std::vector<uint8_t>& tile,
                     std::string& reason);
  /// The bytes of a bake file holding `entries`, in their order.
  static std::string Encode(const std::vector<Entry>& entries);
  /// The entries of a bake file's bytes; false with the reason when they are not a sound bake.
  static bool Decode(const std::string& bytes, std::vector<Entry>& entries, std::string& reason);
};

}  // namespace tps
