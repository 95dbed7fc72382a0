// Cost of reading the player's actions with the touch controls up and three fingers on them, and of
// delivering a frame of three moving fingers to the controls.
#include <benchmark/benchmark.h>

#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputActions.h"
#include "platform/input/TouchControls.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/window/Screen.h"

namespace tps {
namespace {

// Three fingers are held on these points of a 1920 x 1080 screen while the actions are read,
// either alone or as part of a full input frame. TouchScene resets the static input and UI state
// on both sides of a benchmark and puts the controls up before the fingers land.
constexpr glm::vec2 kStick{300, 700}, kLook{1300, 300}, kFire{1620, 780};

struct TouchScene {
  TouchScene() {
    Log::SetEcho(false);
    Screen::SetSize({1920, 1080}, {1920, 1080});
    Input::Reset();
    UiEventSystem::Reset();
    TouchControls::SetShownOnDesktop(true);
    world.CreateGameObject("Touch")->AddComponent<TouchControls>();
    int id = 1;
    // The ids 1, 2 and 3 follow this order, and the moves in BM_TouchControlsFrame rely on it.
    for (glm::vec2 at : {kStick, kLook, kFire}) Input::SimulateTouch(id++, TouchPhase::Began, at);
    UiEventSystem::ProcessInput();
  }
  ~TouchScene() {
    TouchControls::SetShownOnDesktop(false);
    Input::Reset();
    UiEventSystem::Reset();
  }
  World world;
};

void BM_InputActionsRead(benchmark::State& state) {
  TouchScene scene;
  for (auto _ : state) benchmark::DoNotOptimize(InputActions::Read());
}
BENCHMARK(BM_InputActionsRead);

void BM_TouchControlsFrame(benchmark::State& state) {
  TouchScene scene;
  float x = 0;
  for (auto _ : state) {
    // x climbs to 51 and drops back to 0, so every iteration moves the fingers but never far from
    // where they landed.
    x = x > 50 ? 0 : x + 1;
    Input::SimulateTouch(1, TouchPhase::Moved, kStick + glm::vec2(x, 0));
    Input::SimulateTouch(2, TouchPhase::Moved, kLook + glm::vec2(x, 0));
    Input::SimulateTouch(3, TouchPhase::Moved, kFire + glm::vec2(0, x));
    UiEventSystem::ProcessInput();
    benchmark::DoNotOptimize(InputActions::Read());
    Input::EndFrame();
  }
}
BENCHMARK(BM_TouchControlsFrame);

}  // namespace
}  // namespace tps
