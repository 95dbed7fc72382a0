#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Color.h"
#include "platform/ui/RichText.h"
#include "platform/ui/UiGraphic.h"
#include "platform/ui/UiTextLayout.h"

namespace tps {

class UiFontMetrics;

/// A text label on a canvas. Rich text tags (<b>, <color=#rrggbb>, <size=N>) are kept in `text` and
/// interpreted when drawn. Sizes are in canvas units. With best fit the text takes the largest whole
/// size between the limits at which it fits its box. Labels let touches through unless raycastTarget.
class Label : public UiGraphic {
  TPS_TYPE(Label)
 public:
  enum class FontStyle { Normal = 0, Bold = 1 };
  enum class Overflow { Wrap = 0, Overflow = 1 };

  std::string text;
  int fontSize = 24;
  bool richText = true;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  Overflow horizontalOverflow = Overflow::Wrap;
  float lineSpacing = 1.f;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
  /// A copy of the text drawn behind it, offset in canvas units (x right, y up); off while transparent.
  Color shadowColor{0.f, 0.f, 0.f, 0.f};
  glm::vec2 shadowOffset{2.f, -2.f};

  Label() { raycastTarget = false; }

  /// The text split into styled runs at `size` (canvas units), colours not yet tinted.
  std::vector<TextRun> Runs(float size) const;
  /// The text laid out in a box of `box` points at `scale` points per unit, best fit applied.
  UiTextBlock LayoutIn(glm::vec2 box, float scale, const UiFontMetrics& metrics) const;
  /// The font size best fit chooses for the box (fontSize without best fit).
  int FittedSize(glm::vec2 box, float scale, const UiFontMetrics& metrics) const;

  void Draw(UiPainter& painter, const UiNode& node, const Color& tint) const override;
};

}  // namespace tps
