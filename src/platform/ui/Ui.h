#pragma once
#include <glm/vec2.hpp>

namespace tps {

/// The UI facility: its per-frame systems on the current world ("ui.input" reads pointers before the
/// frame, "ui.layout" lays the canvases out after Update) and the screen it lays out for. Drawing is
/// the window's: it calls UiRenderer between ImGui's NewFrame and Render.
class Ui {
 public:
  /// Starts the systems on the current world. Headless runs lay out without drawing.
  static void Start(bool headless);
  /// Takes the systems off their world and forgets pointers and focus.
  static void Stop();
  /// True between Start and Stop.
  static bool IsStarted();
  /// True when started for a run without a window.
  static bool IsHeadless();
  /// Set while a window draws the canvases each frame: it lays them out as it draws, so the layout
  /// system leaves them alone.
  static void SetDrawnByWindow(bool drawn);
  /// The screen in points (Screen::Size(): the window's, or the command line's when headless).
  static glm::vec2 ScreenSize();
};

}  // namespace tps
