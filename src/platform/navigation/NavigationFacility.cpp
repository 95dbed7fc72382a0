// Navigation starts with the app. Built meshes are cached in the data folder, or where
// TPS_NAV_CACHE_DIR points.
#include <cstdlib>

#include "platform/app/App.h"
#include "platform/app/DataFolder.h"
#include "platform/app/Facility.h"
#include "platform/navigation/NavMeshCache.h"
#include "platform/navigation/Navigation.h"

namespace tps {
namespace {

void StartNavigation(App& app) {
  const char* chosen = std::getenv("TPS_NAV_CACHE_DIR");
  NavMeshCache::SetFolder(chosen && *chosen ? std::filesystem::path(chosen)
                                            : DataFolder(app.options().dataDir) / "cache" / "navmesh");
  Navigation::Start();
}

const FacilityRegistrar navigationFacility(Facility{"navigation", 60, StartNavigation,
                                                    [](App&) { Navigation::Stop(); }});

}  // namespace
}  // namespace tps
