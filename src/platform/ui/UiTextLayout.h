#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Color.h"
#include "platform/ui/RichText.h"

namespace tps {

class UiFontMetrics;

/// Where text sits in its box: upper/middle/lower, then left/center/right.
enum class TextAnchor {
  UpperLeft = 0,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

/// One run of laid-out text: its line box's top-left corner relative to the box, in points.
struct UiTextPiece {
  std::string text;
  glm::vec2 position{0.f};
  float pixels = 0;
  bool bold = false;
  Color color;
};

/// Laid-out text: its pieces and the size it takes.
struct UiTextBlock {
  std::vector<UiTextPiece> pieces;
  glm::vec2 size{0.f};
  int lines = 0;
  /// It fits the box (no line wider, not taller).
  bool fits = true;
};

/// Breaks styled runs into lines within a box and places them by alignment. Lines break at '\n' and,
/// when wrapping, at spaces (a word wider than the box stays whole on its line).
class UiTextLayout {
 public:
  struct Options {
    /// The box in points.
    glm::vec2 box{0.f};
    /// Points per canvas unit: run sizes are in canvas units.
    float scale = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1;
  };
  static UiTextBlock Layout(const std::vector<TextRun>& runs, const UiFontMetrics& metrics,
                            const Options& options);
};

}  // namespace tps
