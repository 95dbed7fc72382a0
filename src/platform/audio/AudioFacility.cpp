// Sound starts with the app: the silent backend in headless runs, OpenAL otherwise.
#include "platform/app/App.h"
#include "platform/app/Facility.h"
#include "platform/audio/Audio.h"

namespace tps {
namespace {

const FacilityRegistrar audioFacility(Facility{
    "audio", 50, [](App& app) { Audio::Start(app.options().headless); }, [](App&) { Audio::Stop(); }});

}  // namespace
}  // namespace tps
