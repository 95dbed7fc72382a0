// The leaderboards live beside the saved settings, in the app's data folder.
#include "platform/app/App.h"
#include "platform/app/DataFolder.h"
#include "platform/app/Facility.h"
#include "platform/store/LeaderboardStore.h"

namespace tps {
namespace {

const FacilityRegistrar leaderboardFacility(Facility{
    "leaderboard", 15,
    [](App& app) { LeaderboardStore::SetSharedFile(DataFolder(app.options().dataDir) / "leaderboard.db"); },
    [](App&) { LeaderboardStore::SetSharedFile({}); }});
const FreshDataRegistrar leaderboardFresh([] { LeaderboardStore::Shared().DeleteAll(); });

}  // namespace
}  // namespace tps
