/*
 * Keeps a chosen index into a list of options and draws both the closed box and the open list.
 * Taps on the box go through Press, which flips expanded_; while that is set the list counts as an
 * overlay, with its own drawing, hit test and click. Those three take their geometry from
 * ListRect, so what is drawn and what is touched agree. Changes of the index go through Set, which
 * decides whether the bindings are called.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>
#include <cmath>

#include "platform/reflect/Reflect.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiBindings.h"
#include "platform/ui/UiNode.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/UiTextLayout.h"

namespace tps {
namespace {

constexpr float kPadding = 12.f;  // canvas units between the edge and the text

void DrawText(UiPainter& painter, const UiScreenRect& box, float scale, const std::string& text, int fontSize,
              const Color& color) {
  UiTextLayout::Options options{box.size(), scale, TextAnchor::MiddleLeft, false, 1.f};
  UiTextBlock block = UiTextLayout::Layout({TextRun{text, color, static_cast<float>(fontSize), false}},
                                           painter.Metrics(), options);
  for (const UiTextPiece& piece : block.pieces)
    painter.Text({std::round(box.x + piece.position.x), std::round(box.y + piece.position.y)}, piece.text,
                 piece.pixels, piece.bold, piece.color);
}

// Multiplies channel by channel. The open list passes white as the tint, so the tint given to the
// closed box doesn't colour it.
Color Faded(const Color& c, const Color& tint, float alpha) {
  return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a * alpha};
}

}  // namespace

TPS_REFLECT(Dropdown, UiSelectable) {
  type.Field("options", &Dropdown::options);
  type.Field("fontSize", &Dropdown::fontSize);
  type.Field("textColor", &Dropdown::textColor);
  type.Field("listColor", &Dropdown::listColor);
  type.Field("highlightColor", &Dropdown::highlightColor);
  type.Field("itemHeight", &Dropdown::itemHeight);
  type.Field("onValueChangedTargets", &Dropdown::onValueChangedTargets);
  type.Field("onValueChangedOperations", &Dropdown::onValueChangedOperations);
  type.Field("onValueChangedArguments", &Dropdown::onValueChangedArguments);
  // Writing this property runs SetValue, so a write from reflected data can also call the
  // bindings.
  type.Property("value", &Dropdown::value, &Dropdown::SetValue);
  type.Property("captionText", &Dropdown::captionText);
  type.Property("isExpanded", &Dropdown::isExpanded);
  type.Operation("Press", &Dropdown::Press);
  type.Operation("Show", &Dropdown::Show);
  type.Operation("Hide", &Dropdown::Hide);
  type.Operation("SetValue", &Dropdown::SetValue);
}

int Dropdown::Constrain(int v) const {
  // The empty case is handled first because clamp needs an upper bound no lower than 0. With 3
  // options, 7 becomes 2 and -1 becomes 0.
  return options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
}

int Dropdown::value() const {
  // Constrained again on reading, because options is public and may have shrunk, or the stored
  // index may have been set before the options arrived.
  return Constrain(value_);
}

void Dropdown::SetValue(int v) {
  Set(v, true);
}

void Dropdown::SetValueWithoutNotify(int v) {
  Set(v, false);
}

void Dropdown::Set(int v, bool notify) {
  int before = value();
  // While loading, the options may come after the value.
  value_ = isActiveAndEnabled() ? Constrain(v) : v;
  // Compares constrained values, so with 3 options and index 2 chosen, setting 9 calls nothing. An
  // inactive drop-down takes the new index silently.
  if (!notify || value() == before || !isActiveAndEnabled()) return;
  Value passed(value());
  UiBindings::Invoke(*this, "onValueChanged", onValueChangedTargets, onValueChangedOperations,
                     onValueChangedArguments, &passed);
}

std::string Dropdown::captionText() const {
  return options.empty() ? std::string() : options[value()];
}

void Dropdown::Press() {
  // Closing comes before the CanBeUsed test, so an open list can be closed even when the control
  // can't be used.
  if (expanded_) {
    Hide();
    return;
  }
  if (CanBeUsed()) Show();
}

void Dropdown::Show() {
  if (CanBeUsed() && !options.empty()) expanded_ = true;
}

void Dropdown::Hide() {
  expanded_ = false;
}

void Dropdown::OnPointerClick(const UiPointerEvent&) {
  Press();
}

void Dropdown::OnDisable() {
  UiSelectable::OnDisable();
  // Without this the list would still be open when the object is enabled again.
  expanded_ = false;
}

void Dropdown::Draw(UiPainter& painter, const UiNode& node, const Color& tint) const {
  const UiScreenRect& r = node.rect;
  float pad = kPadding * node.scale;
  float arrow = std::min(r.height * 0.5f, 32 * node.scale);
  // The three pads are left of the text, between text and arrow, and right of the arrow. At scale
  // 1 a box of 200 by 40 has an arrow of 20 and leaves 200 - 36 - 20 = 144 for the text.
  UiScreenRect caption{r.x + pad, r.y, std::max(0.f, r.width - 3 * pad - arrow), r.height};
  painter.PushClip(r);
  DrawText(painter, caption, node.scale, captionText(), fontSize, Faded(textColor, tint, node.alpha));
  UiScreenRect mark{r.x + r.width - pad - arrow, r.y + (r.height - arrow) * 0.5f, arrow, arrow};
  if (painter.Sprite("ui_arrow_down")) {
    painter.Quad(mark, "ui_arrow_down", Faded(textColor, tint, node.alpha));
  } else {
    // Without the sprite, a plain triangle pointing down stands in: two corners above and one
    // below, as y grows downwards.
    UiVertex v[3] = {{{mark.x, mark.y + arrow * 0.3f}, {}},
                     {{mark.x + arrow, mark.y + arrow * 0.3f}, {}},
                     {{mark.x + arrow * 0.5f, mark.y + arrow * 0.75f}, {}}};
    painter.Triangles(v, 3, "", Faded(textColor, tint, node.alpha));
  }
  painter.PopClip();
}

UiScreenRect Dropdown::ListRect(const UiNode& node, float& rowHeight) const {
  rowHeight = itemHeight > 0 ? itemHeight * node.scale : node.rect.height;
  float height = rowHeight * static_cast<float>(options.size());
  float below = node.rect.y + node.rect.height;
  float screenHeight = Ui::ScreenSize().y;
  // Open upwards when the list would run off the bottom of the screen and there is more room above.
  bool up = below + height > screenHeight && node.rect.y > screenHeight - below;
  // On a screen 1080 high, a box at y 900 with height 40 ends at 940. Five rows of 40 would reach
  // 1140, and 900 above is more than 140 below, so the list opens upwards from y 700.
  return {node.rect.x, up ? node.rect.y - height : below, node.rect.width, height};
}

void Dropdown::DrawOverlay(UiPainter& painter, const UiNode& node) const {
  float row = 0;
  UiScreenRect list = ListRect(node, row);
  const Color white{1, 1, 1, 1};
  painter.Quad(list, painter.Sprite("ui_white") ? "ui_white" : "", Faded(listColor, white, node.alpha));
  float pad = kPadding * node.scale;
  for (size_t i = 0; i < options.size(); ++i) {
    UiScreenRect rowRect{list.x, list.y + row * static_cast<float>(i), list.width, row};
    if (static_cast<int>(i) == value()) painter.Quad(rowRect, "", Faded(highlightColor, white, node.alpha));
    DrawText(painter, {rowRect.x + pad, rowRect.y, std::max(0.f, rowRect.width - 2 * pad), row}, node.scale,
             options[i], fontSize, Faded(textColor, white, node.alpha));
  }
}

bool Dropdown::OverlayContains(const UiNode& node, glm::vec2 point) const {
  float row = 0;
  return ListRect(node, row).Contains(point);
}

void Dropdown::OnOverlayClick(const UiNode& node, glm::vec2 point) {
  float row = 0;
  UiScreenRect list = ListRect(node, row);
  // Closed before the value changes, so operations called by SetValue already see a closed list; a
  // tap outside the list closes it too.
  Hide();
  // A row height of zero would divide by zero below.
  if (!list.Contains(point) || row <= 0) return;
  // With the list at y 700 and rows of 40, a tap at y 785 gives 85 / 40 = 2.125, so index 2. A tap
  // exactly on the bottom edge can't choose a missing option, as the index is constrained.
  SetValue(static_cast<int>((point.y - list.y) / row));
}

}  // namespace tps
