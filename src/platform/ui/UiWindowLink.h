#pragma once

namespace tps {

/// Joins the UI to an open window: the fonts and pictures go into ImGui's atlas whenever a graphics
/// context is ready (before ImGui's next frame uploads its font texture), the canvases draw as a
/// window overlay into ImGui's background draw list, typed characters reach the focused field, and a
/// field's keyboard request turns SDL's text input (the phone's on-screen keyboard) on and off.
class UiWindowLink {
 public:
  /// Does nothing when no window is open.
  static void Attach();
  /// Takes the overlay, the context listener and the keyboard hook away.
  static void Detach();
};

}  // namespace tps
