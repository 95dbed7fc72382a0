#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace tps {

/// The size of the screen the game draws on. Points are the window's own units (what the mouse, touches,
/// the UI and Camera screen points use); pixels are what is drawn, more than points on a high-DPI screen.
/// Headless, the screen keeps the size the command line asked for (1280x720 unless told).
class Screen {
 public:
  static glm::vec2 Size();
  static int Width() { return static_cast<int>(Size().x); }
  static int Height() { return static_cast<int>(Size().y); }
  /// The drawable size in pixels.
  static glm::ivec2 PixelSize();
  /// Pixels per point (1 on a plain screen, 2 on most phones).
  static float PixelScale();
  static bool IsFullscreen();

  /// The window (or the headless facility) reports its size; sides below 1 read as 1.
  static void SetSize(glm::vec2 points, glm::ivec2 pixels);
  static void SetFullscreen(bool fullscreen);

  /// The insets, in points, that notches and rounded corners take from each side of the screen: x
  /// left, y top, z right, w bottom. Canvases that keep to the safe area lay out inside them.
  static glm::vec4 SafeAreaInsets();
  /// Negative insets read as 0 (the platform, or --safe-area, reports them).
  static void SetSafeAreaInsets(glm::vec4 insets);

  static constexpr int kDefaultWidth = 1280, kDefaultHeight = 720;
};

}  // namespace tps
