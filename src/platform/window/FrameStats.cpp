/*
 * Splits each windowed frame into parts from timestamps taken in the order FrameStart,
 * RenderStart, UiStart, PresentStart, PresentEnd. The next FrameStart turns them into a
 * FrameSplit, stored as the last frame, in a ring of recent frames for the overlay, and in the
 * full list for percentiles.
 */
#include "platform/window/FrameStats.h"

#include <algorithm>
#include <cmath>

#include <imgui.h>

namespace tps {
namespace {

constexpr size_t kRecentFrames = 60;

double Ms(FrameStats::Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

void FrameStats::FrameStart() {
  // One reading ends the old frame and starts the new one, so no time falls between frames.
  const Clock::time_point now = Clock::now();
  const std::clock_t cpuNow = std::clock();
  // A frame counts once it went through the whole loop: pump, world, render, present.
  if (started_ && presentEnd_ > renderStart_ && renderStart_ > frameStart_) {
    // A frame that skipped rendering keeps an older renderStart_, fails the test above and is not
    // recorded.
    FrameSplit s;
    s.total = Ms(now - frameStart_);
    s.render = Ms(uiStart_ - renderStart_);
    s.ui = Ms(presentStart_ - uiStart_);
    s.present = Ms(presentEnd_ - presentStart_);
    // Simulation is whatever was not measured, event pump included: 16 ms total with render 5, ui
    // 1 and present 4 leaves 6. The clamp keeps it from going below zero.
    s.simulation = std::max(0.0, s.total - s.render - s.ui - s.present);
    s.cpu = 1e3 * static_cast<double>(cpuNow - cpuStart_) / CLOCKS_PER_SEC;
    s.particles = particles_;
    s.stillShadows = stillShadows_;
    s.pictures = pictures_;
    last_ = s;
    if (recent_.size() < kRecentFrames) {
      recent_.push_back(s);
    } else {
      // Once the ring is full, recentNext_ is the oldest entry, which is overwritten. Until then
      // it stays 0.
      recent_[recentNext_] = s;
      recentNext_ = (recentNext_ + 1) % kRecentFrames;
    }
    // Grows by one entry per recorded frame until Clear, which leaves the recent ring alone.
    all_.push_back(s);
  }
  started_ = true;
  frameStart_ = now;
  cpuStart_ = cpuNow;
}

FrameSplit FrameStats::Average() const {
  FrameSplit sum;
  for (const FrameSplit& s : recent_) {
    sum.total += s.total;
    sum.simulation += s.simulation;
    sum.render += s.render;
    sum.ui += s.ui;
    sum.present += s.present;
    sum.cpu += s.cpu;
  }
  // Dividing by 1 when nothing is recorded yields zeros instead of NaN.
  const double n = recent_.empty() ? 1.0 : static_cast<double>(recent_.size());
  return {sum.total / n, sum.simulation / n, sum.render / n, sum.ui / n, sum.present / n, sum.cpu / n};
}

double FrameStats::Percentile(const std::vector<FrameSplit>& frames, double FrameSplit::*part,
                              double fraction) {
  if (frames.empty()) return 0;
  std::vector<double> values;
  values.reserve(frames.size());
  for (const FrameSplit& f : frames) values.push_back(f.*part);
  std::sort(values.begin(), values.end());
  // Picks the nearest rank without interpolating: for 100 frames, 0.99 gives 98.01, so index 98 of
  // the sorted values.
  const double rank = std::clamp(fraction, 0.0, 1.0) * static_cast<double>(values.size() - 1);
  return values[static_cast<size_t>(std::lround(rank))];
}

void FrameStats::DrawOverlay(int drawCalls, int instances, int particles) const {
  const FrameSplit a = Average();
  ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_Always);
  ImGui::SetNextWindowBgAlpha(0.6f);
  const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                                 ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
                                 ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoInputs;
  if (ImGui::Begin("Frame time", nullptr, flags)) {
    ImGui::Text("frame %.2f ms (%.0f fps)", a.total, a.total > 0 ? 1000.0 / a.total : 0.0);
    ImGui::Text("simulation %.2f ms", a.simulation);
    ImGui::Text("rendering  %.2f ms (+ present %.2f ms)", a.render, a.present);
    ImGui::Text("ui         %.2f ms", a.ui);
    ImGui::Text("cpu        %.2f ms (every thread)", a.cpu);
    ImGui::Text("%d draws, %d meshes, %d particles", drawCalls, instances, particles);
    float graph[kRecentFrames] = {};
    const size_t n = recent_.size();
    // Plots oldest to newest: with a full ring and recentNext_ at 5 it reads 5..59, then 0..4.
    // With no frames the loop body, and so the modulo by zero, never runs.
    for (size_t i = 0; i < n; ++i) graph[i] = static_cast<float>(recent_[(recentNext_ + i) % n].total);
    ImGui::PlotLines("##frames", graph, static_cast<int>(n), 0, nullptr, 0.f, 33.f, ImVec2(220, 40));
  }
  // ImGui requires End after Begin even when Begin returns false, so it stays outside the if.
  ImGui::End();
}

}  // namespace tps
