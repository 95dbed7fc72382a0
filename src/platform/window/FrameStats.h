#pragma once
#include <chrono>
#include <ctime>
#include <vector>

namespace tps {

/// Where the frame time goes, in milliseconds: the game's own work (behaviours, physics, systems), the
/// 3D scene's draw calls, the UI, and presenting (swap, where a software rasteriser does its pixels).
/// `cpu` is the processor time the whole process spent in the frame, on every thread (a software
/// rasteriser's too); a busy machine stretches the wall times but hardly this.
struct FrameSplit {
  double total = 0, simulation = 0, render = 0, ui = 0, present = 0, cpu = 0;
  // What the scene drew in the frame, to tell slow frames apart.
  int particles = 0;
  bool stillShadows = false;  // the shadow map's still casters were drawn again
  bool pictures = false;      // a sprite camera's picture was drawn and read back
};

/// Times the windowed frame in parts, keeps the last frames for the F3 overlay, and all of them for the
/// `--bench render` report.
class FrameStats {
 public:
  using Clock = std::chrono::steady_clock;

  /// At the start of the event pump: closes the previous frame.
  void FrameStart();
  void RenderStart() { renderStart_ = Clock::now(); }
  void UiStart() { uiStart_ = Clock::now(); }
  void PresentStart() { presentStart_ = Clock::now(); }
  void PresentEnd() { presentEnd_ = Clock::now(); }
  /// What the frame being timed drew.
  void NoteScene(int particles, bool stillShadows, bool pictures) {
    particles_ = particles;
    stillShadows_ = stillShadows;
    pictures_ = pictures;
  }

  const FrameSplit& Last() const { return last_; }
  /// The mean of the recent frames (about a second's worth).
  FrameSplit Average() const;
  /// Every finished frame since start (or the last Clear).
  const std::vector<FrameSplit>& All() const { return all_; }
  void Clear() { all_.clear(); }
  /// The value below which `fraction` of the frames' `part` lies (0.5: median, 0.99: p99).
  static double Percentile(const std::vector<FrameSplit>& frames, double FrameSplit::*part, double fraction);

  /// The F3 overlay: an ImGui window with the split and a graph of recent frame times.
  void DrawOverlay(int drawCalls, int instances, int particles) const;

 private:
  Clock::time_point frameStart_{}, renderStart_{}, uiStart_{}, presentStart_{}, presentEnd_{};
  std::clock_t cpuStart_ = 0;
  bool started_ = false;
  int particles_ = 0;
  bool stillShadows_ = false, pictures_ = false;
  FrameSplit last_;
  std::vector<FrameSplit> recent_;
  size_t recentNext_ = 0;
  std::vector<FrameSplit> all_;
};

}  // namespace tps
