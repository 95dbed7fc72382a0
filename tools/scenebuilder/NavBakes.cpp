#include "NavBakes.h"

#include <cstdint>

#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/navigation/NavMeshBake.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/scene/SceneManager.h"

namespace tps::build {

bool BakeNavMeshes(const std::filesystem::path& assetsDir, const std::vector<std::string>& scenes,
                   std::vector<std::pair<std::filesystem::path, std::string>>& bakes, std::string& error) {
  // Outside the game's flow the scenes' behaviours complain of what the menu would have set up.
  Log::SetEcho(false);
  struct EchoBack {
    ~EchoBack() { Log::SetEcho(true); }
  } echoBack;
  for (const std::string& name : scenes) {
    World world;
    SceneManager manager(world, assetsDir);
    if (!manager.ReadBuildList() || !manager.LoadSceneNow(name)) {
      error = "scene " + name + " does not load, so its navigation mesh is not baked";
      return false;
    }
    // The surfaces as the scene starts: their Start, before which nothing has moved, builds from this.
    std::vector<NavMeshBake::Entry> entries;
    for (NavMeshSurface* surface : FindObjectsOfType<NavMeshSurface>()) {
      if (!surface->enabled()) continue;
      NavMeshBake::Entry entry;
      if (!surface->Bake(entry.key, entry.tile, error)) {
        error = name + ": " + surface->Describe() + ": " + error;
        return false;
      }
      entries.push_back(std::move(entry));
    }
    if (!entries.empty())
      bakes.emplace_back(NavMeshBake::FileFor(assetsDir / "scenes" / (name + ".json")),
                         NavMeshBake::Encode(entries));
  }
  return true;
}

}  // namespace tps::build
