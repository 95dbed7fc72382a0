// Opens the window unless the app is headless, and runs the render and particle systems.
#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/app/App.h"
#include "platform/app/BenchRegistry.h"
#include "platform/app/Facility.h"
#include "platform/device/Log.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/window/FrameStats.h"
#include "platform/window/Screen.h"
#include "platform/window/Window.h"

namespace tps {
namespace {

constexpr const char* kRenderSystem = "render";
constexpr const char* kParticleSystem = "particles";
// Scenes that keep passing each other on are drawn after this many frames all the same.
constexpr int kFramesPassedAtMost = 4;

// Reads the frame's delta once, so that every emitter advances by the same step.
void SimulateParticles() {
  const float dt = Time::deltaTime();
  auto emitters = RenderRegistry::Emitters();
  for (ParticleEmitter* e : emitters) e->Simulate(dt);
}

// The slowest 1 % of the frames against the rest, part by part, with what they drew: tells a slow frame's
// cause (a shadow redraw, a burst of particles, a picture read back) from the machine's load.
void ReportSlowest(std::vector<FrameSplit> frames) {
  if (frames.size() < 100) return;
  std::sort(frames.begin(), frames.end(),
            [](const FrameSplit& a, const FrameSplit& b) { return a.total > b.total; });
  const size_t slow = frames.size() / 100;
  auto line = [&](const char* name, size_t from, size_t to) {
    FrameSplit sum;
    int stillShadows = 0, pictures = 0;
    for (size_t i = from; i < to; ++i) {
      const FrameSplit& f = frames[i];
      for (double FrameSplit::*part : {&FrameSplit::total, &FrameSplit::simulation, &FrameSplit::render,
                                       &FrameSplit::ui, &FrameSplit::present, &FrameSplit::cpu})
        sum.*part += f.*part;
      sum.particles += f.particles;
      stillShadows += f.stillShadows ? 1 : 0;
      pictures += f.pictures ? 1 : 0;
    }
    const double n = static_cast<double>(to - from);
    std::printf(
        "bench render: %s %zu frames, mean: total %.2f, simulation %.2f, render %.2f, ui %.2f, present %.2f, "
        "cpu %.2f "
        "ms, %.0f particles; still shadows drawn in %d, pictures in %d\n",
        name, to - from, sum.total / n, sum.simulation / n, sum.render / n, sum.ui / n, sum.present / n,
        sum.cpu / n, sum.particles / n, stillShadows, pictures);
  };
  line("slowest", 0, slow);
  line("the other", slow, frames.size());
}

// `--bench render`: the windowed frame times, printed when the app stops.
void ReportBench(const FrameStats& stats) {
  // The first frames build meshes and warm the driver up; they are not the steady state.
  std::vector<FrameSplit> frames = stats.All();
  const size_t warmup = std::min<size_t>(frames.size() / 10, 30);
  frames.erase(frames.begin(), frames.begin() + static_cast<long>(warmup));
  auto p = [&](double FrameSplit::*part, double f) { return FrameStats::Percentile(frames, part, f); };
  std::printf(
      "bench render: %zu frames at %dx%d: median %.2f ms, p99 %.2f ms (median simulation %.2f, render %.2f, "
      "ui %.2f, present %.2f ms; p99 simulation %.2f, render %.2f, ui %.2f, present %.2f ms); cpu of every "
      "thread a frame: median %.2f ms, p99 %.2f ms\n",
      frames.size(), Screen::PixelSize().x, Screen::PixelSize().y, p(&FrameSplit::total, 0.5),
      p(&FrameSplit::total, 0.99), p(&FrameSplit::simulation, 0.5), p(&FrameSplit::render, 0.5),
      p(&FrameSplit::ui, 0.5), p(&FrameSplit::present, 0.5), p(&FrameSplit::simulation, 0.99),
      p(&FrameSplit::render, 0.99), p(&FrameSplit::ui, 0.99), p(&FrameSplit::present, 0.99),
      p(&FrameSplit::cpu, 0.5), p(&FrameSplit::cpu, 0.99));
  ReportSlowest(frames);
  if (const Renderer* renderer = Window::GetRenderer()) {
    const RenderStats& r = renderer->Stats();
    std::printf(
        "bench render: last frame %d draw calls, %d triangles, %d meshes in view, %d in the shadow pass, %d "
        "particles; pixel scale %.2f (the scene at that fraction of the window's pixels), shadow map: still "
        "casters drawn in %d of %zu frames, moving ones in %d\n",
        r.drawCalls, r.triangles, r.instances, r.shadowInstances, r.particles, renderer->RenderScale(),
        renderer->ShadowPassesDrawn(), stats.All().size(), renderer->MovingShadowPassesDrawn());
  }
  std::fflush(stdout);
}

void Start(App& app) {
  const Options& options = app.options();
  Screen::SetSize({static_cast<float>(options.windowWidth), static_cast<float>(options.windowHeight)},
                  {options.windowWidth, options.windowHeight});
  Screen::SetSafeAreaInsets({static_cast<float>(options.safeLeft), static_cast<float>(options.safeTop),
                             static_cast<float>(options.safeRight), static_cast<float>(options.safeBottom)});
  app.world().AddSystem(World::Phase::AfterUpdate, kParticleSystem, SimulateParticles);
  if (options.headless) return;
  std::string error;
  if (!Window::Open(app, error)) {
    Log::Warning("window: " + error);
    return;
  }
  app.SetEventPump([] { return Window::PumpEvents(); });
  app.world().AddSystem(World::Phase::Render, kRenderSystem, [&app] {
    // Until the first picture, a scene already being replaced (one that passes straight on as it starts,
    // as the consent screen does for a returning player) is not drawn: the first frame shows the scene
    // that stays. The last frame of a run cut by --frames is drawn all the same, so a screenshot due at
    // it is never lost.
    const int frames = app.options().frames;
    const bool lastFrame = frames > 0 && Window::FramesPassed() + 1 >= frames;
    if (!Window::HasDrawn() && !lastFrame && app.scenes().HasQueuedLoad() &&
        Window::FramesPassed() < kFramesPassedAtMost)
      Window::PassFrame();
    else
      Window::DrawFrame();
  });
}

// The report has to come before Window::Close, because the window's statistics and renderer can be
// had only while it is open. The removals are the same whether or not Start got as far as adding
// the render system.
void Stop(App& app) {
  if (app.options().bench == "render" && Window::Stats()) ReportBench(*Window::Stats());
  app.world().RemoveSystem(kRenderSystem);
  app.world().RemoveSystem(kParticleSystem);
  Window::Close();
}

// `--bench render`: the frames of --scene in the window, or of the play mode given with it (`--mission 4
// 12`), which loads its scenes first; the figures are printed when the window closes.
int RunRenderBench(App& app) {
  const Options& o = app.options();
  if (!app.IsRealtime()) {
    Log::Error("--bench render: needs a window (run it on a display or under xvfb-run; see bench/render.sh)");
    return 2;
  }
  if (const int code = app.RunSelectedMode(); code >= 0) return code;
  if (!(o.scene.empty() ? app.scenes().LoadSceneNow(0) : app.scenes().LoadSceneNow(o.scene))) return 1;
  app.RunFrames(o.frames);
  return 0;
}

const FacilityRegistrar kWindow{Facility{"window", 20, Start, Stop}};
// The name "render" is also what Stop compares the bench option with, so the two must change
// together.
const BenchRegistrar kRenderBench{Bench{"render", "frame times of --scene in a window", &RunRenderBench}};

}  // namespace
}  // namespace tps
