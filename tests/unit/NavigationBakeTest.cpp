// Navigation meshes baked beside their scene: a sound bake of the same geometry is used without a
// build; a stale or damaged one is reported, naming the file, and the mesh is built and cached as
// without a bake.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "../testbed/NavigationTestLevel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/navigation/NavMeshBake.h"
#include "platform/navigation/NavMeshCache.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/navigation/Navigation.h"

namespace tps {
namespace {

namespace fs = std::filesystem;
using Level = NavigationTestLevel;

// Puts different bake files beside a scene and checks where the surface then gets its mesh: from
// the bake, from the cache or from a build. SetUp makes a walled level and has the surface bake it
// into `key` and `tile` in memory; each test encodes these, sound or spoiled, and writes the file
// itself before asking for the mesh. The key ties an entry to its geometry and settings, and the
// surface's flags and build count tell which way was taken.
class NavigationBake : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    folder = fs::temp_directory_path() / ("tps-nav-bake-" + std::to_string(getpid()));
    // Clears what an earlier process with the same id may have left. The folder must exist, since
    // WriteBake's stream does not create it.
    fs::remove_all(folder);
    fs::create_directories(folder);
    // A folder of its own below the test's, so that the cache can be wiped without touching the
    // bake beside it.
    NavMeshCache::SetFolder(folder / "cache");
    Navigation::Start();
    Level::AddGround(world, 30.f, 30.f);
    Level::AddBox(world, "Wall", glm::vec3(0.f), glm::vec3(1.f, 2.f, 16.f));
    surface = Level::AddSurface(world);
    // Only the path matters: the scene file is never written, but the bake is looked for next to
    // it.
    surface->gameObject().scene()->SetFile((folder / "Level.json").string());
    bakeFile = NavMeshBake::FileFor(folder / "Level.json");
    ASSERT_TRUE(surface->Bake(key, tile, error)) << error;
    // Taken after the level is set up, so tests compare against this count instead of zero.
    errorsBefore = Log::ErrorCount();
  }
  void TearDown() override {
    Navigation::Stop();
    NavMeshCache::SetFolder({});
    fs::remove_all(folder);
  }
  void WriteBake(const std::string& bytes) const {
    // The temporary stream is closed at the end of the statement, so the bytes are on disk before
    // a surface reads them.
    std::ofstream(bakeFile, std::ios::binary | std::ios::trunc) << bytes;
  }
  static int LinesWith(const std::string& text) {
    return static_cast<int>(
        std::count_if(Log::Lines().begin(), Log::Lines().end(),
                      [&](const std::string& line) { return line.find(text) != std::string::npos; }));
  }

  fs::path folder, bakeFile;
  World world;
  NavMeshSurface* surface = nullptr;
  uint64_t key = 0;
  std::vector<uint8_t> tile;
  std::string error;
  int errorsBefore = 0;
};

TEST_F(NavigationBake, ASoundBakeIsUsedWithoutABuildOrACacheFile) {
  // Another surface's entry first: the one for this geometry is found among them.
  std::vector<uint8_t> other(tile.begin(), tile.end());
  // Both entries hold the same tile and their keys differ in one bit, so only the key can tell
  // them apart.
  WriteBake(NavMeshBake::Encode({{key ^ 1u, other}, {key, tile}}));
  ASSERT_TRUE(surface->EnsureBuilt());
  EXPECT_TRUE(surface->builtFromBake());
  EXPECT_FALSE(surface->builtFromCache());
  // Baking in SetUp does not count as a build either.
  EXPECT_EQ(surface->buildCount(), 0);
  EXPECT_EQ(surface->key(), key);
  EXPECT_FALSE(fs::exists(NavMeshCache::FileFor(key)));
  EXPECT_EQ(Log::ErrorCount(), errorsBefore);

  // The same input bakes the same bytes.
  uint64_t again = 0;
  std::vector<uint8_t> tileAgain;
  ASSERT_TRUE(surface->Bake(again, tileAgain, error));
  EXPECT_EQ(again, key);
  EXPECT_EQ(tileAgain, tile);
}

TEST_F(NavigationBake, AStaleBakeIsSaidOnceThenTheMeshIsBuiltAndCached) {
  // A sound file whose only entry has another key, as after a change to the level.
  WriteBake(NavMeshBake::Encode({{key + 1, tile}}));
  ASSERT_TRUE(surface->EnsureBuilt());
  EXPECT_FALSE(surface->builtFromBake());
  EXPECT_EQ(surface->buildCount(), 1);
  EXPECT_TRUE(fs::exists(NavMeshCache::FileFor(key)));
  EXPECT_EQ(LinesWith(bakeFile.string() + " was baked from other geometry or settings"), 1);
  // A stale bake is mentioned but is no error, unlike a damaged one.
  EXPECT_EQ(Log::ErrorCount(), errorsBefore);
  // Built once: afterwards the cache serves it.
  surface->BuildNavMesh();
  EXPECT_TRUE(surface->builtFromCache());
  EXPECT_EQ(surface->buildCount(), 1);
}

TEST_F(NavigationBake, ADamagedBakeIsAnErrorNamingTheFileAndTheMeshIsBuilt) {
  // Sound for this very geometry, so the damage done to each copy is the only reason to refuse it.
  const std::string good = NavMeshBake::Encode({{key, tile}});
  std::string flipped = good;
  // Flipping a bit, instead of setting a value, makes sure that the byte really changes.
  flipped[good.size() / 2] = static_cast<char>(flipped[good.size() / 2] ^ 0x40);
  std::string newer = good;
  newer[8] = 99;  // format version
  std::string crowded = good;
  crowded[16] = 'x';  // entry count far past any scene's
  std::vector<uint8_t> junk(tile.size(), 0x5a);
  struct Damage {
    const char* what;
    std::string bytes;
    std::string says;
  };
  const Damage damages[] = {
      {"empty", "", "is not a navigation mesh bake"},
      {"a cache file", "TPSNAVM\n and the rest", "is not a navigation mesh bake"},
      {"other version", newer, "is from another version"},
      {"bad count", crowded, "has a bad header"},
      {"cut short", good.substr(0, good.size() - 9), "is cut short"},
      {"longer", good + "xx", "has bytes after its last entry"},
      {"flipped byte", flipped, "does not match its checksum"},
      // A checksum that matches bytes Detour cannot read: refused before Detour sees them.
      {"not a tile", NavMeshBake::Encode({{key, junk}}), bakeFile.string()},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    Log::Clear();
    // Each round caches the mesh it built; left there, it would serve the next round and the build
    // count would not rise.
    fs::remove_all(folder / "cache");
    WriteBake(damage.bytes);
    const int builds = surface->buildCount();
    // Read after Log::Clear, so the difference below holds whether or not clearing resets the
    // count.
    const int errors = Log::ErrorCount();
    surface->BuildNavMesh();
    EXPECT_TRUE(surface->isBuilt());
    EXPECT_FALSE(surface->builtFromBake());
    EXPECT_EQ(surface->buildCount(), builds + 1);
    EXPECT_TRUE(Log::Contains(bakeFile.string()));
    EXPECT_TRUE(Log::Contains(damage.says));
    // Exactly one error for each damaged file, with no further ones from the build that follows.
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
  }
}

}  // namespace
}  // namespace tps
