#pragma once

namespace tps {

/// Widths and heights of the UI font, for laying text out. The window uses the font baked into the
/// ImGui atlas; headless layout uses a fixed approximation of it, so runs do not depend on a display.
class UiFontMetrics {
 public:
  virtual ~UiFontMetrics() = default;
  /// How far one character moves the pen at `pixels` size.
  virtual float Advance(char32_t c, float pixels, bool bold) const = 0;
  /// From the top of a line box to the baseline.
  virtual float Ascent(float pixels) const { return pixels * 0.93f; }
  /// From one line's top to the next with line spacing 1.
  virtual float LineHeight(float pixels) const { return pixels * 1.17f; }

  /// The headless approximation of the game's sans-serif font.
  static const UiFontMetrics& Approximate();
};

}  // namespace tps
