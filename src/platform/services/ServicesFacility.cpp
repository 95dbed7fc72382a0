// The device services start with the app, on the app's data folder.
#include "platform/app/App.h"
#include "platform/app/DataFolder.h"
#include "platform/app/Facility.h"
#include "platform/services/DeviceServices.h"

namespace tps {
namespace {

const FacilityRegistrar servicesFacility(Facility{
    "services", 70, [](App& app) { DeviceServices::Start(DataFolder(app.options().dataDir)); },
    [](App&) { DeviceServices::Stop(); }});

}  // namespace
}  // namespace tps
