// Navigation meshes from navigation-static objects: shapes, settings, queries, and the on-disk cache.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <recastnavigation/DetourNavMeshQuery.h>

#include "../testbed/NavigationTestLevel.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/navigation/NavHash.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshCache.h"
#include "platform/navigation/NavMeshData.h"
#include "platform/navigation/NavMeshSource.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/navigation/Navigation.h"

namespace tps {
namespace {

namespace fs = std::filesystem;
using Level = NavigationTestLevel;

/// A world with its own cache folder, emptied for every test.
class NavigationBuild : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    // The test's name is part of the folder, so no test can load a mesh that another one cached.
    cache = fs::temp_directory_path() / ("tps-nav-build-" + std::to_string(getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Emptied before the test as well as after it, since a process that died may have left files
    // under a reused id, and a mesh loaded from them would upset the build counts.
    fs::remove_all(cache);
    NavMeshCache::SetFolder(cache);
    Navigation::Start();
  }
  void TearDown() override {
    Navigation::Stop();
    NavMeshCache::SetFolder({});
    fs::remove_all(cache);
  }

  /// A 30 x 30 m floor with a 16 m wall across the middle, from z = -8 to 8.
  NavMeshSurface* WallLevel() {
    Level::AddGround(world, 30.f, 30.f);
    Level::AddBox(world, "Wall", glm::vec3(0.f), glm::vec3(1.f, 2.f, 16.f));
    return Level::AddSurface(world);
  }
  // Adds up the straight legs between neighbouring corners. Starting at 1 makes an empty list or a
  // single corner give 0.
  static float Length(const std::vector<glm::vec3>& corners) {
    float length = 0.f;
    for (size_t i = 1; i < corners.size(); ++i) length += glm::length(corners[i] - corners[i - 1]);
    return length;
  }

  fs::path cache;
  World world;
};

TEST_F(NavigationBuild, EachShapeGivesFloorAtItsHeight) {
  struct Case {
    const char* shape;
    glm::vec3 position, size;
    glm::vec3 probe;
    float floor;  // expected height under the probe
  };
  // The position is the middle of the shape. A box 0.3 m high at y = 0.15 has its top at 0.3, and
  // a ramp 2 m high at y = 1 rises from 0 to 2 and passes 1 under the probe.
  const Case cases[] = {
      {"plane", {0, 1, 0}, {10, 0, 10}, {0, 1.5f, 0}, 1.f},
      {"box", {0, 0.15f, 0}, {10, 0.3f, 10}, {0, 1, 0}, 0.3f},
      {"ramp", {0, 1, 0}, {6, 2, 12}, {0, 1.5f, 0}, 1.f},
      {"cylinder", {0, 0.25f, 0}, {0, 0.5f, 0}, {0, 1, 0}, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    World one;
    GameObject* object = one.CreateGameObject("Floor");
    object->transform.localPosition = c.position;
    auto* source = object->AddComponent<NavMeshSource>();
    source->shape = c.shape;
    source->size = c.size;
    // The cylinder's size holds only its height, so its width comes from this radius.
    source->radius = 5.f;
    auto* surface = Level::AddSurface(one);
    // EnsureBuilt builds at once, so the queries below need no frame to have run.
    ASSERT_TRUE(surface->EnsureBuilt());
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition(c.probe, 2.f, hit));
    EXPECT_NEAR(hit.position.y, c.floor, 0.15f);
    EXPECT_NEAR(hit.position.x, c.probe.x, 0.01f);
  }
}

TEST_F(NavigationBuild, TrianglesFlatnessAndBlockingDecideWhatIsWalkable) {
  // A triangle list floor, a blocking pad on it, and a ramp too steep to walk.
  GameObject* floor = world.CreateGameObject("Floor");
  auto* mesh = floor->AddComponent<NavMeshSource>();
  mesh->shape = "mesh";
  // Two triangles make a 20 x 20 m square at y = 0, wound so that their normals point up.
  mesh->triangles = {{-10, 0, -10}, {-10, 0, 10}, {10, 0, 10}, {-10, 0, -10}, {10, 0, 10}, {10, 0, -10}};
  GameObject* pad = world.CreateGameObject("Pad");
  pad->transform.localPosition = glm::vec3(-5, 0.5f, 0);
  auto* padSource = pad->AddComponent<NavMeshSource>();
  padSource->shape = "box";
  padSource->size = glm::vec3(4, 1, 4);
  // The pad still takes up space but offers no floor on its top, so it cuts a hole in the mesh.
  padSource->walkable = false;
  GameObject* steep = world.CreateGameObject("Steep");
  steep->transform.localPosition = glm::vec3(5, 2, 0);
  auto* steepSource = steep->AddComponent<NavMeshSource>();
  steepSource->shape = "ramp";
  steepSource->size = glm::vec3(4, 4, 2);  // 63 degrees
  ASSERT_TRUE(Level::AddSurface(world)->EnsureBuilt());

  NavMeshHit hit;
  ASSERT_TRUE(NavMesh::SamplePosition({0, 0.5f, 6}, 1.f, hit));
  EXPECT_NEAR(hit.position.y, 0.f, 0.15f);
  // Nothing to stand on over the pad: the nearest floor is past its edge and the agent's radius.
  ASSERT_TRUE(NavMesh::SamplePosition({-5, 1.1f, 0}, 4.f, hit));
  // The larger of the two offsets is used because the pad is square: its half width of 2 m plus at
  // least 0.4 m for the agent's radius.
  EXPECT_GE(std::max(std::abs(hit.position.x + 5), std::abs(hit.position.z)), 2.4f);
  // The probe is just above the middle of the ramp's slope. The flat floor is 2.5 m below it, out
  // of reach of the 1.5 m search, so only the slope itself could answer.
  EXPECT_FALSE(NavMesh::SamplePosition({5, 2.5f, 0}, 1.5f, hit));
  EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 40}, 5.f, hit));
}

TEST_F(NavigationBuild, PathsAndRaysGoAroundTheWall) {
  ASSERT_TRUE(WallLevel()->EnsureBuilt());
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath({-6, 0, 0}, {6, 0, 0}, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
  // A straight line would have two corners, start and end. A detour needs at least one turn
  // between them.
  ASSERT_GE(path.corners.size(), 3u);
  EXPECT_NEAR(path.corners.front().x, -6.f, 0.01f);
  EXPECT_NEAR(path.corners.back().x, 6.f, 0.01f);
  // Round an end of the wall: 2 x sqrt(6^2 + 8.5^2) at the least.
  EXPECT_GT(Length(path.corners), 20.f);
  // Corners near the wall's line must lie past its end at z = 8 by most of the agent's radius,
  // which shows that the path keeps its clearance.
  for (const glm::vec3& corner : path.corners) {
    if (std::abs(corner.x) < 1.f) {
      EXPECT_GE(std::abs(corner.z), 8.4f);
    }
  }

  NavMeshHit hit;
  // Raycast returns true when something blocks the way, and the hit then holds the point, normal
  // and distance of the edge it met.
  EXPECT_TRUE(NavMesh::Raycast({-6, 0, 0}, {6, 0, 0}, hit));
  EXPECT_NEAR(hit.position.x, -1.f, 0.25f);  // wall face less the agent radius, to a cell
  EXPECT_NEAR(std::abs(hit.normal.x), 1.f, 0.01f);
  EXPECT_NEAR(hit.distance, 5.f, 0.25f);
  // A free ray returns false and reports its own end point as the position.
  EXPECT_FALSE(NavMesh::Raycast({-6, 0, 0}, {-6, 0, 10}, hit));
  EXPECT_NEAR(hit.position.z, 10.f, 0.01f);

  // A goal inside the wall: the path ends at the nearest reachable point.
  ASSERT_TRUE(NavMesh::CalculatePath({-6, 0, 0}, {-0.2f, 0, 0}, path));
  // The goal is 0.2 m west of the wall's middle, so the nearest edge is on the western side, where
  // the path starts.
  EXPECT_NEAR(path.corners.back().x, -1.f, 0.25f);
  std::vector<glm::vec3> corners;
  // The start is 25 m off the floor. The call fails and leaves no corners behind.
  EXPECT_FALSE(NavMesh::CalculatePath({-6, 0, 40}, {6, 0, 0}, corners));
  EXPECT_TRUE(corners.empty());
}

TEST_F(NavigationBuild, NearestPolygonsMatchDetoursSearchOnTwoStoreys) {
  // A walkable deck 3 m over the ground: a polygon found lately lies over points that belong to the
  // ground below it, to the deck, or to nothing within the box asked about.
  Level::AddGround(world, 30.f, 30.f);
  Level::AddBox(world, "Deck", glm::vec3(0.f, 3.f, 0.f), glm::vec3(8.f, 0.3f, 8.f), true);
  NavMeshSurface* surface = Level::AddSurface(world);
  ASSERT_TRUE(surface->EnsureBuilt());
  NavMeshData& data = *surface->data();
  struct Probe {
    glm::vec3 point, halfExtents;
  };
  const Probe probes[] = {
      {{0.f, 3.5f, 0.f}, {2.f, 4.f, 2.f}},   // on the deck
      {{0.f, 0.2f, 0.f}, {2.f, 4.f, 2.f}},   // under it
      {{0.f, 3.45f, 0.f}, {2.f, 4.f, 2.f}},  // the deck again, found lately
      {{0.f, 1.8f, 0.f}, {2.f, 4.f, 2.f}},   // between: nearer the deck, over neither within a climb
      {{0.f, 3.7f, 0.f}, {1.f, 0.2f, 1.f}},  // over the deck but out of a flat box
      {{5.5f, 0.1f, 0.f}, {2.f, 4.f, 2.f}},  // beside the deck, on the ground
      {{1.f, 0.3f, 1.f}, {0.5f, 0.5f, 0.5f}}, {{20.f, 0.f, 0.f}, {1.f, 1.f, 1.f}},  // off the level
  };
  const dtQueryFilter filter = NavMeshData::Filter();
  for (int round = 0; round < 2; ++round) {
    for (const Probe& probe : probes) {
      SCOPED_TRACE(::testing::Message() << "round " << round << " at " << probe.point.x << ", "
                                        << probe.point.y << ", " << probe.point.z);
      glm::vec3 found(0.f), expected(0.f);
      const NavMeshData::PolyRef ref = data.FindNearest(probe.point, probe.halfExtents, found);
      dtPolyRef detour = 0;
      data.query().findNearestPoly(&probe.point.x, &probe.halfExtents.x, &filter, &detour, &expected.x);
      EXPECT_EQ(ref, detour);
      if (detour) {
        EXPECT_LT(glm::length(found - expected), 1e-4f);
      }
    }
  }
}

// A source that cannot be used is reported by its path and left out, and a bad setting is replaced
// by its default. Neither stops the good ground from being built.
TEST_F(NavigationBuild, BadSourcesAndSettingsAreReportedAndTheRestBuilds) {
  Level::AddGround(world, 10.f, 10.f);
  auto* odd = world.CreateGameObject("Odd")->AddComponent<NavMeshSource>();
  odd->shape = "sphere";
  auto* ragged = world.CreateGameObject("Ragged")->AddComponent<NavMeshSource>();
  ragged->shape = "mesh";
  // Four points are one triangle and one point over.
  ragged->triangles = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {2, 0, 2}};
  NavMeshSurface* surface = Level::AddSurface(world);
  // Every comparison with NaN is false, so it slips past a range check that only asks whether a
  // value is too small or too large.
  surface->cellSize = NAN;
  ASSERT_TRUE(surface->EnsureBuilt());
  EXPECT_TRUE(Log::Contains("navigation: /Odd (NavMeshSource): unknown shape \"sphere\""));
  EXPECT_TRUE(Log::Contains("(use box, plane, ramp, cylinder or mesh)"));
  EXPECT_TRUE(Log::Contains("/Ragged (NavMeshSource): triangles has 4 points, not a multiple of three"));
  EXPECT_TRUE(Log::Contains("cellSize nan is outside"));
  EXPECT_TRUE(Log::Contains("using 0.2"));
  EXPECT_GT(surface->polygonCount(), 0);
}

TEST_F(NavigationBuild, StrayFarGeometryIsAnErrorNotAWrappedGrid) {
  const struct {
    const char* what;
    glm::vec3 at;
    const char* says;
    bool builds;  // without the stray
  } strays[] = {
      {"far away", {3e9f, 0.f, 0.f}, "more than one tile holds", false},
      {"far below", {0.f, -1e9f, 0.f}, "more than one tile holds", false},
      {"not a number", {NAN, 0.f, 0.f}, "position, rotation or scale is not a number", true},
  };
  for (const auto& stray : strays) {
    SCOPED_TRACE(stray.what);
    World one;
    Log::Clear();
    Level::AddGround(one, 10.f, 10.f);
    Level::AddBox(one, "Stray", stray.at, glm::vec3(1.f));
    NavMeshSurface* surface = Level::AddSurface(one);
    EXPECT_EQ(surface->EnsureBuilt(), stray.builds);
    EXPECT_TRUE(Log::Contains(stray.says)) << (Log::Lines().empty() ? "" : Log::Lines().back());
  }
}

TEST_F(NavigationBuild, NothingWalkableIsAnErrorNotACrash) {
  struct Case {
    const char* what;
    void (*make)(World&);
    const char* says;
  };
  // A blocking box is geometry without floor, which is why its message differs from that of an
  // empty world. The 0.6 m strip has floor, but nothing is left once the agent's radius is taken
  // off both sides.
  const Case cases[] = {
      {"no sources", [](World&) {}, "there is no static geometry"},
      {"only blocking", [](World& w) { Level::AddBox(w, "Block", glm::vec3(0.f), glm::vec3(5.f)); },
       "nothing is walkable"},
      {"too narrow", [](World& w) { Level::AddGround(w, 0.6f, 10.f); }, "nothing is walkable"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Log::Clear();
    World one;
    c.make(one);
    NavMeshSurface* surface = Level::AddSurface(one);
    EXPECT_FALSE(surface->EnsureBuilt());
    EXPECT_TRUE(Log::Contains("/NavMesh (NavMeshSurface) has no navigation mesh: " + std::string(c.says)));
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition(glm::vec3(0.f), 5.f, hit));
    one.Frame(1.0 / 60);  // the system does not retry every frame
    // A failed attempt is not counted as a build.
    EXPECT_EQ(surface->buildCount(), 0);
  }
}

// The key stands for the level's geometry and the surface's settings. An equal key loads the
// stored mesh, and a change to either gives a new key and a real build.
TEST_F(NavigationBuild, TheSameLevelLoadsFromTheCacheAndAChangedOneBuilds) {
  NavMeshSurface* surface = WallLevel();
  ASSERT_TRUE(surface->EnsureBuilt());
  EXPECT_FALSE(surface->builtFromCache());
  EXPECT_EQ(surface->buildCount(), 1);
  EXPECT_TRUE(fs::exists(NavMeshCache::FileFor(surface->key())));
  const uint64_t firstKey = surface->key();
  const int polygons = surface->polygonCount();

  // Another load of the same level builds nothing.
  {
    // A second World with the same objects stands for loading the level again. It shares only the
    // cache folder with the first.
    World again;
    Navigation::Start();
    Level::AddGround(again, 30.f, 30.f);
    Level::AddBox(again, "Wall", glm::vec3(0.f), glm::vec3(1.f, 2.f, 16.f));
    NavMeshSurface* copy = Level::AddSurface(again);
    again.Frame(1.0 / 60);  // built in its Start
    EXPECT_TRUE(copy->isBuilt());
    EXPECT_TRUE(copy->builtFromCache());
    // Loading from the cache does not count as a build, so the count tells the two ways apart.
    EXPECT_EQ(copy->buildCount(), 0);
    EXPECT_EQ(copy->key(), firstKey);
    EXPECT_EQ(copy->polygonCount(), polygons);
  }

  struct Change {
    const char* what;
    void (*apply)(World&, NavMeshSurface&);
  };
  const Change changes[] = {
      {"moved wall",
       [](World& w, NavMeshSurface&) { w.FindByPath("/Wall")->transform.localPosition.x = 2.f; }},
      {"disabled wall",
       [](World& w, NavMeshSurface&) { w.FindByPath("/Wall")->components()[0]->SetEnabled(false); }},
      {"wider agent", [](World&, NavMeshSurface& s) { s.agentRadius = 0.8f; }},
  };
  uint64_t lastKey = firstKey;
  // The changes pile up on one world: the wall is moved, then also disabled, then the agent is
  // widened as well. Each key is therefore compared with the one just before it.
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    change.apply(world, *surface);
    int builds = surface->buildCount();
    surface->BuildNavMesh();
    EXPECT_FALSE(surface->builtFromCache());
    EXPECT_EQ(surface->buildCount(), builds + 1);
    EXPECT_NE(surface->key(), lastKey);
    lastKey = surface->key();
  }
}

TEST_F(NavigationBuild, ADamagedCacheFileIsBuiltAgainAndReplaced) {
  NavMeshSurface* surface = WallLevel();
  ASSERT_TRUE(surface->EnsureBuilt());
  const fs::path file = NavMeshCache::FileFor(surface->key());
  std::string good;
  {
    std::ifstream in(file, std::ios::binary);
    good.assign(std::istreambuf_iterator<char>(in), {});
  }
  // The damages below index byte 8 and the middle and cut 7 bytes off the end, so the file must be
  // long enough for all of them.
  ASSERT_GT(good.size(), 100u);
  // Another level's file under this name: its header names the other key.
  World other;
  Level::AddGround(other, 12.f, 12.f);
  NavMeshSurface* otherSurface = Level::AddSurface(other);
  ASSERT_TRUE(otherSurface->EnsureBuilt());
  std::string foreign;
  {
    std::ifstream in(NavMeshCache::FileFor(otherSurface->key()), std::ios::binary);
    foreign.assign(std::istreambuf_iterator<char>(in), {});
  }

  struct Damage {
    const char* what;
    std::string bytes;
    const char* says;
  };
  std::string flipped = good;
  // Flips a single bit in the middle and keeps the length, so a check of the size alone would not
  // notice.
  flipped[good.size() / 2] = static_cast<char>(flipped[good.size() / 2] ^ 0x40);
  std::string newer = good;
  newer[8] = 99;  // format version
  const Damage damages[] = {
      {"empty", "", "is not a navigation mesh file"},
      {"text", "hello, this is not a mesh at all, just some words", "is not a navigation mesh file"},
      {"truncated", good.substr(0, good.size() - 7), "is damaged"},
      {"longer", good + "xx", "is damaged"},
      {"flipped byte", flipped, "is damaged"},
      {"other version", newer, "is from another version"},
      {"other level", foreign, "has a bad header"},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    Log::Clear();
    // The temporary stream is closed at the end of this statement, so the bytes are on disk before
    // the build reads them. They are held in a std::string, so zero bytes inside a mesh are
    // written too.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << damage.bytes;
    surface->BuildNavMesh();
    EXPECT_TRUE(surface->isBuilt());
    EXPECT_FALSE(surface->builtFromCache());
    EXPECT_TRUE(Log::Contains(damage.says));
    EXPECT_TRUE(Log::Contains("; building the mesh again"));
    // Building again with nothing changed has to load from the cache, which proves that the
    // damaged file was replaced by a good one.
    surface->BuildNavMesh();
    EXPECT_TRUE(surface->builtFromCache());
  }
}

// A cache file that anyone rewrote with a matching check sum: its tile must still never reach Detour
// unless it is laid out the way Detour reads it.
TEST_F(NavigationBuild, ACraftedCacheTileIsCheckedBeforeDetourSeesIt) {
  NavMeshSurface* surface = WallLevel();
  ASSERT_TRUE(surface->EnsureBuilt());
  const fs::path file = NavMeshCache::FileFor(surface->key());
  std::string good;
  {
    std::ifstream in(file, std::ios::binary);
    good.assign(std::istreambuf_iterator<char>(in), {});
  }
  constexpr size_t kHeader = 40;  // the cache file's own header; the tile follows it
  constexpr size_t kSizeAt = 24;
  constexpr size_t kChecksumAt = 32;
  auto write = [&](std::string tile) {
    NavHash hash;
    hash.Add(tile.data(), tile.size());
    const uint64_t checksum = hash.value();
    std::string bytes = good.substr(0, kHeader) + tile;
    const uint64_t size = tile.size();
    std::memcpy(bytes.data() + kSizeAt, &size, sizeof size);
    std::memcpy(bytes.data() + kChecksumAt, &checksum, sizeof checksum);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  };
  const std::string tile = good.substr(kHeader);
  auto withInt = [&](size_t at, int32_t value) {
    std::string t = tile;
    std::memcpy(t.data() + at, &value, sizeof value);
    return t;
  };
  // Offsets of the tile header's counts: polygons 24, vertices 28, links 32, detail meshes 36, detail
  // vertices 40, detail triangles 44, tree nodes 48, off-mesh links 52, first off-mesh polygon 56.
  const struct {
    const char* what;
    std::string tile;
    const char* says;
  } crafted[] = {
      {"huge polygon count", withInt(24, 1 << 30), "has a count out of range"},
      {"one polygon more", withInt(24, 1 + *reinterpret_cast<const int32_t*>(tile.data() + 24)),
       "has off-mesh links past its polygons"},
      {"negative vertex count", withInt(28, -5), "has a count out of range"},
      {"off-mesh links past the end", withInt(56, 1 << 20), "has off-mesh links past its polygons"},
      {"a corner past the vertices",
       [&] {
         std::string t = tile;
         const int32_t vertices = *reinterpret_cast<const int32_t*>(t.data() + 28);
         // The first polygon's first corner, after the header (100 bytes) and the vertices.
         const size_t at = 100 + 12 * static_cast<size_t>(vertices) + 4;
         const uint16_t past = 0xfffe;
         std::memcpy(t.data() + at, &past, sizeof past);
         return t;
       }(),
       "has a corner past its vertices"},
      {"shorter", tile.substr(0, tile.size() - 8), "is not as long as its counts say"},
  };
  for (const auto& c : crafted) {
    SCOPED_TRACE(c.what);
    Log::Clear();
    write(c.tile);
    surface->BuildNavMesh();
    EXPECT_TRUE(surface->isBuilt());
    EXPECT_FALSE(surface->builtFromCache());
    EXPECT_TRUE(Log::Contains(c.says)) << (Log::Lines().empty() ? "" : Log::Lines().back());
  }
  // Random damage with a fixed seed: every tile is refused or read without harm (the sanitizer build
  // turns harm into a failure), and the surface always ends up with a mesh.
  uint32_t seed = 7;
  for (int round = 0; round < 300; ++round) {
    std::string t = tile;
    for (int flips = 0; flips < 4; ++flips) {
      seed = seed * 1664525u + 1013904223u;
      t[(seed >> 8) % t.size()] = static_cast<char>(seed >> 24);
    }
    write(t);
    surface->BuildNavMesh();
    ASSERT_TRUE(surface->isBuilt()) << "round " << round;
    std::vector<glm::vec3> corners;
    NavMesh::CalculatePath({-6, 0, 0}, {6, 0, 0}, corners);  // reads whatever tile was accepted
  }
}

TEST_F(NavigationBuild, AnUnwritableCacheOnlyWarns) {
  fs::create_directories(cache);
  // A plain file stands where a folder is wanted. Unlike missing write permission, this makes the
  // folder impossible to create for every user, root included.
  std::ofstream(cache / "file") << "in the way";
  NavMeshCache::SetFolder(cache / "file" / "below");
  NavMeshSurface* surface = WallLevel();
  // The cache only saves time, so failing to write it must not fail the build.
  EXPECT_TRUE(surface->EnsureBuilt());
  EXPECT_TRUE(Log::Contains("navigation: the mesh is not cached: cannot make "));
}

}  // namespace
}  // namespace tps
