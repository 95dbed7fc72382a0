// Loads the key bindings and clears the frame's input edges at the end of every frame, windowed or
// headless.
#include "platform/app/App.h"
#include "platform/app/DataFolder.h"
#include "platform/app/Facility.h"
#include "platform/input/GamepadActions.h"
#include "platform/input/GamepadCursor.h"
#include "platform/input/Input.h"
#include "platform/input/InputBindings.h"
#include "platform/input/PointerLock.h"
#include "platform/input/TouchControls.h"

namespace tps {
namespace {

const FacilityRegistrar kInput{Facility{
    "input", 10,
    [](App& app) {
      Input::Reset();
      PointerLock::Reset();
      GamepadCursor::Reset();
      GamepadActions::Reset();
      InputBindings::SetCurrent(InputBindings::Load(DataFolder(app.options().dataDir) / "input.json"));
      TouchControls::SetShownOnDesktop(app.options().touch);
      app.world().AddSystem(World::Phase::EndOfFrame, "input", [] { Input::EndFrame(); });
    },
    [](App& app) { app.world().RemoveSystem("input"); }}};

}  // namespace
}  // namespace tps
