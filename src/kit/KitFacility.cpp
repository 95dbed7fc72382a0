// Points the weapon catalogue at the app's assets and reads it at start, so a bad table is reported
// when the game starts rather than at the first shot.
#include <filesystem>

#include "kit/WeaponCatalog.h"
#include "platform/app/App.h"
#include "platform/app/Facility.h"

namespace tps {
namespace {

void StartKit(App& app) {
  const std::string& assets = app.options().assetsDir;
  std::filesystem::path root =
      assets.empty() ? std::filesystem::path(TPS_ASSETS_DIR) : std::filesystem::path(assets);
  std::filesystem::path file = root / "data" / "weapons.json";
  // Test asset folders may carry no weapon table; they get the built-in one.
  std::error_code missing;
  WeaponCatalog::SetFile(std::filesystem::exists(file, missing)
                             ? file
                             : std::filesystem::path(TPS_ASSETS_DIR) / "data" / "weapons.json");
  WeaponCatalog::Shared();
}

const FacilityRegistrar kitFacility(Facility{"kit", 70, &StartKit, [](App&) {}});

}  // namespace
}  // namespace tps
