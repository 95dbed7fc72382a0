// Starts the animation system with the app, reading clips and controllers from the assets folder.
#include <filesystem>

#include "platform/animation/AnimationLibrary.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/app/App.h"
#include "platform/app/Facility.h"

namespace tps {
namespace {

void StartAnimation(App& app) {
  const std::string& assets = app.options().assetsDir;
  std::filesystem::path root =
      assets.empty() ? std::filesystem::path(TPS_ASSETS_DIR) : std::filesystem::path(assets);
  AnimationLibrary::SetDirectory((root / "animation").string());
  AnimationSystem::Start();
}

const FacilityRegistrar animationFacility(Facility{"animation", 60, &StartAnimation, [](App&) {
                                                     AnimationSystem::Stop();
                                                     AnimationLibrary::Clear();
                                                   }});

}  // namespace
}  // namespace tps
