#include "platform/ui/Ui.h"

#include <cassert>

#include "platform/core/World.h"
#include "platform/input/GamepadCursor.h"
#include "platform/time/Time.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiLayout.h"
#include "platform/window/Screen.h"

namespace tps {
namespace {

constexpr const char* kInputSystem = "ui.input";
constexpr const char* kLayoutSystem = "ui.layout";

struct UiState {
  World* world = nullptr;
  bool headless = true;
  bool drawnByWindow = false;
  UiLayout layout;  // kept, so laying out each frame reuses its storage
};

UiState& State() {
  static UiState state;
  return state;
}

}  // namespace

void Ui::Start(bool headless) {
  Stop();
  World* world = World::CurrentOrNull();
  assert(world && "Ui::Start adds its systems to the current world; make the world first");
  State().world = world;
  State().headless = headless;
  world->AddSystem(World::Phase::BeforeFrame, kInputSystem, [] {
    GamepadCursor::Update(Time::unscaledDeltaTime(), Screen::Size());
    UiEventSystem::ProcessInput();
  });
  world->AddSystem(World::Phase::AfterUpdate, kLayoutSystem, [] {
    // Nothing reads this layout (queries and drawing lay out for themselves): it is here for the
    // widgets' layout hooks, which keep scroll contents, slider fills and touch sticks in place.
    if (!State().drawnByWindow) State().layout.RunLayoutHooks(ScreenSize());
  });
}

void Ui::Stop() {
  UiState& state = State();
  // The remembered world may be gone by now, so it is used only if it is still the current one.
  if (state.world && World::CurrentOrNull() == state.world) {
    state.world->RemoveSystem(kInputSystem);
    state.world->RemoveSystem(kLayoutSystem);
  }
  state.world = nullptr;
  UiEventSystem::Reset();
}

bool Ui::IsStarted() {
  return State().world != nullptr;
}

bool Ui::IsHeadless() {
  return State().headless;
}

void Ui::SetDrawnByWindow(bool drawn) {
  State().drawnByWindow = drawn;
}

glm::vec2 Ui::ScreenSize() {
  return Screen::Size();
}

}  // namespace tps
