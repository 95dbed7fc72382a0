#pragma once

namespace tps {

/// Joins the UI to an open window: the fonts and pictures go into ImGui's atlas before a frame whenever
/// it is missing or out of date (the first frame, a new pixel scale, a size drawn that it lacks), the
/// canvases draw as a window overlay into ImGui's background draw list, typed characters reach the focused
/// field, and a field's keyboard request turns SDL's text input (the phone's on-screen keyboard) on and off.
class UiWindowLink {
 public:
  /// Does nothing when no window is open.
  static void Attach();
  /// Takes the overlay, the context listener and the keyboard hook away.
  static void Detach();
};

}  // namespace tps
