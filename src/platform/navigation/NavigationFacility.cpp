// Navigation starts with the app. Built meshes are cached in the data folder, or where
// TPS_NAV_CACHE_DIR points. Crowds steer at 30 Hz, or at TPS_CROWD_HZ.
#include <cstdlib>
#include <string>

#include "platform/app/App.h"
#include "platform/app/DataFolder.h"
#include "platform/app/Facility.h"
#include "platform/device/Log.h"
#include "platform/navigation/NavMeshCache.h"
#include "platform/navigation/Navigation.h"

namespace tps {
namespace {

// Every frame from 60 Hz up; a rate that does not read as a positive number is reported and ignored.
float CrowdStep() {
  const char* chosen = std::getenv("TPS_CROWD_HZ");
  if (!chosen || !*chosen) return Navigation::kGameCrowdStep;
  char* end = nullptr;
  float hz = std::strtof(chosen, &end);
  if (*end != '\0' || !(hz > 0.f)) {
    Log::Warning(std::string("navigation: TPS_CROWD_HZ=\"") + chosen +
                 "\" is not a positive rate in Hz; crowds steer at 30 Hz");
    return Navigation::kGameCrowdStep;
  }
  return hz >= 60.f ? 0.f : 1.f / hz;
}

void StartNavigation(App& app) {
  const char* chosen = std::getenv("TPS_NAV_CACHE_DIR");
  NavMeshCache::SetFolder(chosen && *chosen ? std::filesystem::path(chosen)
                                            : DataFolder(app.options().dataDir) / "cache" / "navmesh");
  Navigation::Start();
  Navigation::SetCrowdStep(CrowdStep());
}

const FacilityRegistrar navigationFacility(Facility{"navigation", 60, StartNavigation, [](App&) {
                                                      Navigation::Stop();
                                                      Navigation::SetCrowdStep(0.f);
                                                    }});

}  // namespace
}  // namespace tps
