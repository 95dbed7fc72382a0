// Navigation: building a level's mesh, loading it from the cache, and a frame of a crowd.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include <unistd.h>

#include "../tests/testbed/NavigationTestLevel.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/navigation/NavGeometry.h"
#include "platform/navigation/NavGeometrySource.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "platform/navigation/NavMeshCache.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/navigation/Navigation.h"

namespace tps {
namespace {

namespace fs = std::filesystem;
// All three benchmarks generate their level from the same arguments, so building, loading and
// crowd figures refer to the same geometry. The first calls the builder directly, while the other
// two go through a NavMeshSurface and the static cache folder. Those two point the cache at a
// private folder before the surface is built, then change the setting back and delete the folder.
constexpr float kLevelSize = 100.f;
constexpr int kBoxes = 500;

// The process id keeps simultaneous runs apart, and repeated calls in one process give the same
// path, so the cleanup removes what the setup used.
fs::path BenchCache() {
  return fs::temp_directory_path() / ("tps-nav-bench-" + std::to_string(getpid()));
}

void BM_BuildLevel100mWith500Boxes(benchmark::State& state) {
  Log::SetEcho(false);
  World world;
  NavigationTestLevel::AddScatteredLevel(world, kLevelSize, kBoxes, 7);
  NavGeometry geometry;
  // Geometry is collected once before the loop, so the time covers the mesh build alone.
  for (const NavGeometrySource* source : NavGeometrySource::All())
    source->Collect(*world.ActiveScene(), geometry);
  NavMeshSettings settings;
  std::vector<uint8_t> tile;
  std::string error;
  for (auto _ : state) {
    if (!NavMeshBuilder::Build(geometry, settings, tile, error)) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(tile.data());
  }
  state.counters["triangles"] = geometry.triangleCount();
  state.counters["tileKiB"] = static_cast<double>(tile.size()) / 1024.0;
}
BENCHMARK(BM_BuildLevel100mWith500Boxes)->Unit(benchmark::kMillisecond);

void BM_LoadLevel100mFromCache(benchmark::State& state) {
  Log::SetEcho(false);
  NavMeshCache::SetFolder(BenchCache());
  World world;
  NavigationTestLevel::AddScatteredLevel(world, kLevelSize, kBoxes, 7);
  NavMeshSurface* surface = NavigationTestLevel::AddSurface(world);
  // This untimed call leaves the mesh in the cache. The check inside the loop then proves that
  // each timed call loaded it.
  surface->BuildNavMesh();
  for (auto _ : state) {
    surface->BuildNavMesh();
    if (!surface->builtFromCache()) state.SkipWithError("not from the cache");
  }
  state.counters["polygons"] = surface->polygonCount();
  NavMeshCache::SetFolder({});
  fs::remove_all(BenchCache());
}
BENCHMARK(BM_LoadLevel100mFromCache)->Unit(benchmark::kMillisecond);

void BM_CrowdFrame(benchmark::State& state) {
  Log::SetEcho(false);
  NavMeshCache::SetFolder(BenchCache());
  World world;
  NavigationTestLevel::AddScatteredLevel(world, kLevelSize, kBoxes, 7);
  // The mesh must be in place before `somewhere` samples it.
  NavigationTestLevel::AddSurface(world)->EnsureBuilt();
  Random::Seed(11);
  // Draws points with x and z from -45 to 45 until one has mesh within 1 m, and returns the
  // position on the mesh. There is no limit on the tries, so it would never return without a mesh
  // in that area.
  auto somewhere = [] {
    for (;;) {
      glm::vec3 p(Random::Range(-45.f, 45.f), 0.f, Random::Range(-45.f, 45.f));
      NavMeshHit hit;
      if (NavMesh::SamplePosition(p, 1.f, hit)) return hit.position;
    }
  };
  std::vector<NavMeshAgent*> agents;
  for (int i = 0; i < state.range(0); ++i) {
    agents.push_back(NavigationTestLevel::AddAgent(world, "Agent" + std::to_string(i), somewhere()));
    agents.back()->SetDestination(somewhere());
  }
  const float frame = 1.f / 60.f;
  // One simulated second passes untimed, so the measurement does not begin with the whole crowd
  // setting off.
  for (int i = 0; i < 60; ++i) Navigation::Update(world, frame);
  // An agent waiting for its path has none yet either, so pathPending is what tells it from one
  // that has arrived.
  for (auto _ : state) {
    // Arrived agents set off again, as game code would between frames.
    for (NavMeshAgent* agent : agents)
      if (!agent->hasPath() && !agent->pathPending()) agent->SetDestination(somewhere());
    Navigation::Update(world, frame);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  NavMeshCache::SetFolder({});
  fs::remove_all(BenchCache());
}
BENCHMARK(BM_CrowdFrame)->Arg(40)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tps
