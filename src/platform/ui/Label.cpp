/*
 * Lays out and paints styled text. Runs turns the text into styled pieces at a given size,
 * FittedSize lays them out repeatedly to find the best size, and LayoutIn produces the final block
 * with that size. Draw then applies the tint and paints the shadow before the text. Nothing is
 * kept between draws, so best fit searches again at each one.
 */
#include "platform/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "platform/reflect/Reflect.h"
#include "platform/ui/UiNode.h"
#include "platform/ui/UiPainter.h"

namespace tps {

TPS_REFLECT(Label, UiGraphic) {
  type.Field("text", &Label::text);
  type.Field("fontSize", &Label::fontSize);
  type.Field("richText", &Label::richText);
  type.Field("fontStyle", &Label::fontStyle);
  type.Field("alignment", &Label::alignment);
  type.Field("horizontalOverflow", &Label::horizontalOverflow);
  type.Field("lineSpacing", &Label::lineSpacing);
  type.Field("resizeTextForBestFit", &Label::resizeTextForBestFit);
  type.Field("resizeTextMinSize", &Label::resizeTextMinSize);
  type.Field("resizeTextMaxSize", &Label::resizeTextMaxSize);
  type.Field("shadowColor", &Label::shadowColor);
  type.Field("shadowOffset", &Label::shadowOffset);
}

std::vector<TextRun> Label::Runs(float size) const {
  RichText::Style base{color, size, fontStyle == FontStyle::Bold};
  if (richText) {
    std::vector<TextRun> runs = RichText::Parse(text, base);
    if (size != static_cast<float>(fontSize) && fontSize > 0) {
      // <size> tags scale with the fitted size.
      float factor = size / static_cast<float>(fontSize);
      // Runs without a size tag already have the fitted size and must not be scaled twice. With
      // fontSize 20 fitted to 10, a <size=40> run becomes 20.
      for (TextRun& run : runs)
        if (run.size != size) run.size *= factor;
    }
    return runs;
  }
  // With rich text off, tags are shown as ordinary characters.
  return {TextRun{text, color, size, base.bold}};
}

int Label::FittedSize(glm::vec2 box, float scale, const UiFontMetrics& metrics) const {
  if (!resizeTextForBestFit) return fontSize;
  // Limits given the wrong way round collapse to the smaller one: 40 and 10 give 10 and 10. Sizes
  // below 1 are not tried.
  int lo = std::max(1, std::min(resizeTextMinSize, resizeTextMaxSize)), hi = std::max(lo, resizeTextMaxSize);
  UiTextLayout::Options options{box, scale, alignment, horizontalOverflow == Overflow::Wrap, lineSpacing};
  // The largest size that fits; sizes only grow the text, so halve the range.
  while (lo < hi) {
    // Rounding up is needed for the loop to end: with 10 and 11 left, rounding down would test 10
    // again and again while it fits.
    int mid = (lo + hi + 1) / 2;
    if (UiTextLayout::Layout(Runs(static_cast<float>(mid)), metrics, options).fits)
      lo = mid;
    else
      hi = mid - 1;
  }
  // The lower limit is returned even when the text does not fit at that size.
  return lo;
}

UiTextBlock Label::LayoutIn(glm::vec2 box, float scale, const UiFontMetrics& metrics) const {
  UiTextLayout::Options options{box, scale, alignment, horizontalOverflow == Overflow::Wrap, lineSpacing};
  // With limits 10 and 40, the search costs up to five layouts before this final one.
  return UiTextLayout::Layout(Runs(static_cast<float>(FittedSize(box, scale, metrics))), metrics, options);
}

void Label::Draw(UiPainter& painter, const UiNode& node, const Color& tint) const {
  if (text.empty()) return;
  UiTextBlock block = LayoutIn(node.rect.size(), node.scale, painter.Metrics());
  float fade = tint.a * node.alpha;
  auto tinted = [&](const Color& c) { return Color{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * fade}; };
  // Whole points keep the glyphs sharp.
  auto at = [&](glm::vec2 p) {
    return glm::vec2(std::round(node.rect.x + p.x), std::round(node.rect.y + p.y));
  };
  if (shadowColor.a > 0) {
    // The offset has y up and the screen has y down, so (2, -2) at scale 1 lands 2 right and 2
    // down.
    glm::vec2 offset{shadowOffset.x * node.scale, -shadowOffset.y * node.scale};
    // All shadows are painted before any text, so a shadow cannot cover a neighbouring piece.
    for (const UiTextPiece& piece : block.pieces) {
      // The shadow keeps its own colour untinted, but follows the text's alpha: 0.5 under
      // half-transparent text gives 0.25 before fading.
      Color shade{shadowColor.r, shadowColor.g, shadowColor.b, shadowColor.a * piece.color.a * fade};
      painter.Text(at(piece.position + offset), piece.text, piece.pixels, piece.bold, shade);
    }
  }
  for (const UiTextPiece& piece : block.pieces)
    painter.Text(at(piece.position), piece.text, piece.pixels, piece.bold, tinted(piece.color));
}

}  // namespace tps
