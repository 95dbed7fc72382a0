// Cost of the UI: laying out and hit testing a big menu, drawing it into ImGui's draw lists, and
// baking the atlas of fonts and pictures.
#include <benchmark/benchmark.h>

#include <imgui.h>

#include <string>

#include "../tests/testbed/UiTestBuilder.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/SpriteRegistry.h"
#include "platform/ui/UiAtlas.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiRenderer.h"

namespace tps {
namespace {

constexpr glm::vec2 kScreen{1920, 1080};

/// A store screen: `count` buttons in a grid, each a sliced panel with a flag and a two-style label.
void BuildMenu(int count) {
  GameObject* canvas = UiTestBuilder::Canvas("Store");
  for (int i = 0; i < count; ++i) {
    glm::vec2 at{-800.f + 160.f * (i % 11), 480.f - 48.f * (i / 11 % 21)};
    Button* button = UiTestBuilder::ButtonAt(canvas, "Item", at, {150, 44});
    auto* panel = button->gameObject().GetComponent<Image>();
    panel->sprite.name = "ui_rounded";
    panel->type = Image::ImageType::Sliced;
    UiTestBuilder::Centered(&button->gameObject(), "Flag", {-50, 0}, {40, 28})
        ->AddComponent<Image>()
        ->sprite.name = "flag_" + std::string(i % 40 < 10 ? "0" : "") + std::to_string(i % 40);
    auto* label =
        UiTestBuilder::Centered(&button->gameObject(), "Name", {20, 0}, {100, 40})->AddComponent<Label>();
    label->text = "<b>Item</b> " + std::to_string(i);
    label->fontSize = 18;
  }
}

void BM_UiLayout(benchmark::State& state) {
  Log::SetEcho(false);
  World world;
  BuildMenu(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(UiLayout::Build(kScreen).nodes().size());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UiLayout)->Arg(100)->Arg(400);

/// The every-frame layout pass of a level: `count` objects of ten parts each under the roots, and a
/// small HUD (or, with `hud` 0, no canvas at all).
void BM_UiLayoutBesideALevel(benchmark::State& state) {
  Log::SetEcho(false);
  World world;
  for (int i = 0; i < state.range(0); ++i) {
    GameObject* root = world.CreateGameObject("Fighter");
    for (int part = 0; part < 9; ++part) world.CreateGameObject("Part", root);
  }
  if (state.range(1)) BuildMenu(10);
  UiLayout layout;
  for (auto _ : state) {
    layout.Rebuild(kScreen);
    benchmark::DoNotOptimize(layout.nodes().size());
  }
}
BENCHMARK(BM_UiLayoutBesideALevel)->Args({200, 0})->Args({200, 1});

void BM_UiHitTest(benchmark::State& state) {
  Log::SetEcho(false);
  World world;
  BuildMenu(static_cast<int>(state.range(0)));
  UiLayout layout = UiLayout::Build(kScreen);
  for (auto _ : state) benchmark::DoNotOptimize(layout.HitTest({200, 300}));
}
BENCHMARK(BM_UiHitTest)->Arg(400);

void BM_UiDrawIntoImGui(benchmark::State& state) {
  Log::SetEcho(false);
  World world;
  BuildMenu(static_cast<int>(state.range(0)));
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(kScreen.x, kScreen.y);
  io.DeltaTime = 1.f / 60;
  io.IniFilename = nullptr;
  UiRenderer::PrepareAtlas(*io.Fonts, 1.f);
  int vertices = 0;
  for (auto _ : state) {
    ImGui::NewFrame();
    UiRenderer::Draw(ImGui::GetBackgroundDrawList(), kScreen);
    ImGui::Render();
    vertices = ImGui::GetDrawData()->TotalVtxCount;
  }
  state.counters["vertices"] = vertices;
  ImGui::DestroyContext();
  UiAtlas::Forget();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UiDrawIntoImGui)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

void BM_UiAtlasBuild(benchmark::State& state) {
  Log::SetEcho(false);
  ImGui::CreateContext();
  int width = 0, height = 0;
  for (auto _ : state) {
    std::string error;
    UiAtlas::Build(*ImGui::GetIO().Fonts, SpriteRegistry::Default(), 1.f, error);
    width = ImGui::GetIO().Fonts->TexWidth;
    height = ImGui::GetIO().Fonts->TexHeight;
  }
  state.counters["width"] = width;
  state.counters["height"] = height;
  ImGui::DestroyContext();
  UiAtlas::Forget();
}
BENCHMARK(BM_UiAtlasBuild)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace tps
