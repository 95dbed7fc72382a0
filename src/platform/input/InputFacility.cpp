// Clears the frame's input edges at the end of every frame, windowed or headless.
#include "platform/app/App.h"
#include "platform/app/Facility.h"
#include "platform/input/Input.h"

namespace tps {
namespace {

const FacilityRegistrar kInput{Facility{"input", 10,
                                        [](App& app) {
                                          Input::Reset();
                                          app.world().AddSystem(World::Phase::EndOfFrame, "input",
                                                                [] { Input::EndFrame(); });
                                        },
                                        [](App& app) { app.world().RemoveSystem("input"); }}};

}  // namespace
}  // namespace tps
