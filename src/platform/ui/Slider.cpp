/*
 * Stores a number and derives from it the constrained value, its place from 0 to 1 between the
 * limits, and the look of the slider. Presses and drags pass through SetFromPointer and
 * SetNormalizedValue to Set, which stores the number, moves the visuals and then announces a
 * change, bindings before listeners. value() constrains on every read, so limits changed later
 * take effect without another write.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/core/World.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/UiBindings.h"
#include "platform/ui/UiNode.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/UiRect.h"

namespace tps {

TPS_REFLECT(Slider, UiSelectable) {
  type.Field("minValue", &Slider::minValue);
  type.Field("maxValue", &Slider::maxValue);
  type.Field("wholeNumbers", &Slider::wholeNumbers);
  type.Field("direction", &Slider::direction);
  type.Field("fillRect", &Slider::fillRect);
  type.Field("handleRect", &Slider::handleRect);
  type.Field("onValueChangedTargets", &Slider::onValueChangedTargets);
  type.Field("onValueChangedOperations", &Slider::onValueChangedOperations);
  type.Field("onValueChangedArguments", &Slider::onValueChangedArguments);
  type.Property("value", &Slider::value, &Slider::SetValue);
  type.Property("normalizedValue", &Slider::normalizedValue, &Slider::SetNormalizedValue);
  type.Operation("SetValue", &Slider::SetValue);
}

float Slider::Constrain(float v) const {
  // The limits may be given in reverse, while clamp needs the lower one first.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  if (!std::isfinite(v)) v = lo;
  v = std::clamp(v, lo, hi);
  // Rounding can step past a fractional limit, so the result is clamped again to the whole numbers
  // inside. With limits 0.5 and 3.7, 3.6 rounds to 4 and comes back to 3.
  return wholeNumbers ? std::clamp(std::round(v), std::ceil(lo), std::floor(hi)) : v;
}

float Slider::value() const {
  return Constrain(value_);
}

void Slider::SetValue(float v) {
  Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
  Set(v, false);
}

float Slider::normalizedValue() const {
  float range = maxValue - minValue;
  // Equal limits would divide by zero, so they give 0. Reversed limits still work: from 10 to 0,
  // the value 8 gives -2 / -10 = 0.2.
  return std::abs(range) < 1e-12f ? 0.f : std::clamp((value() - minValue) / range, 0.f, 1.f);
}

void Slider::SetNormalizedValue(float normalized) {
  if (!std::isfinite(normalized)) return;
  // Counts from minValue even when it is the larger limit, matching normalizedValue. Limits 10 and
  // 20 with 0.25 give 12.5.
  SetValue(minValue + (maxValue - minValue) * std::clamp(normalized, 0.f, 1.f));
}

void Slider::Set(float v, bool notify) {
  float before = value();
  // While loading, the limits may come after the value: keep it as written until the slider runs.
  if (std::isfinite(v)) value_ = isActiveAndEnabled() ? Constrain(v) : v;
  float now = value();
  UpdateVisuals();
  // Comparing constrained values means a drag from 3.1 to 3.3 with wholeNumbers on announces
  // nothing. The visuals are already updated by now, so silent and inactive changes show too.
  if (!notify || now == before || !isActiveAndEnabled()) return;
  // A binding may destroy this slider; the reference is checked after the call, before listeners_
  // is touched.
  Ref<Slider> self(this);
  Value passed(now);
  UiBindings::Invoke(*this, "onValueChanged", onValueChangedTargets, onValueChangedOperations,
                     onValueChangedArguments, &passed);
  if (!self) return;
  // Iterates over a copy because a listener may call AddListener, which can reallocate the vector.
  // One added that way is first called on the next change.
  std::vector<std::function<void(float)>> listeners = listeners_;
  for (auto& listener : listeners) {
    // A listener that throws a standard exception is reported and the remaining ones still run.
    try {
      listener(now);
    } catch (const std::exception& e) {
      World::Current().ReportError(this, e.what(), "an onValueChanged listener");
    }
  }
}

void Slider::SetFromPointer(const UiPointerEvent& event) {
  const UiScreenRect& r = event.rect;
  float t = 0;
  // Screen y grows downwards, so BottomToTop is the flipped vertical case here. For a rect at x
  // 100 and 200 wide, a pointer at 150 gives 0.25 from the left and 0.75 from the right. A rect
  // without size gives 0 instead of dividing by zero.
  switch (direction) {
    case Direction::LeftToRight:
      t = r.width > 0 ? (event.position.x - r.x) / r.width : 0.f;
      break;
    case Direction::RightToLeft:
      t = r.width > 0 ? 1 - (event.position.x - r.x) / r.width : 0.f;
      break;
    case Direction::BottomToTop:
      t = r.height > 0 ? 1 - (event.position.y - r.y) / r.height : 0.f;
      break;
    case Direction::TopToBottom:
      t = r.height > 0 ? (event.position.y - r.y) / r.height : 0.f;
      break;
  }
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(const UiPointerEvent& event) {
  // The base class gets the press even when the slider cannot be used.
  UiSelectable::OnPointerDown(event);
  if (CanBeUsed()) SetFromPointer(event);
}

void Slider::OnDrag(const UiPointerEvent& event) {
  if (CanBeUsed()) SetFromPointer(event);
}

void Slider::OnLayout(const UiNode&) {
  UpdateVisuals();
}

void Slider::OnEnable() {
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  float t = normalizedValue();
  bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  // Anchors count upwards, with 1 at the top, so here TopToBottom is the flipped vertical case,
  // unlike in SetFromPointer.
  bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  int axis = horizontal ? 0 : 1;
  if (GameObject* fill = fillRect.Get()) {
    if (UiRect* rect = fill->GetComponent<UiRect>()) {
      // Both anchors are reset first, so an edge moved under an earlier direction does not linger.
      // At t = 0.3 the fill then spans 0 to 0.3, or 0.7 to 1 when reversed.
      rect->anchorMin = {0, 0};
      rect->anchorMax = {1, 1};
      if (reversed)
        rect->anchorMin[axis] = 1 - t;
      else
        rect->anchorMax[axis] = t;
    }
  }
  if (GameObject* handle = handleRect.Get()) {
    if (UiRect* rect = handle->GetComponent<UiRect>()) {
      float at = reversed ? 1 - t : t;
      rect->anchorMin = {0, 0};
      rect->anchorMax = {1, 1};
      // Both anchors meet at one point along the slider, while across it they keep the full span.
      rect->anchorMin[axis] = rect->anchorMax[axis] = at;
    }
  }
}

void Slider::Draw(UiPainter& painter, const UiNode& node, const Color& tint) const {
  if (!DrawsItself()) return;
  const UiScreenRect& r = node.rect;
  bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  // The track takes 35% of the short side and is centred: a slider 40 high gets a track 14 thick,
  // starting 13 below its top.
  float thickness = (horizontal ? r.height : r.width) * 0.35f;
  UiScreenRect track = horizontal
                           ? UiScreenRect{r.x, r.y + (r.height - thickness) * 0.5f, r.width, thickness}
                           : UiScreenRect{r.x + (r.width - thickness) * 0.5f, r.y, thickness, r.height};
  auto shade = [&](Color c) {
    return Color{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a * node.alpha};
  };
  const char* bar = painter.Sprite("ui_pill") ? "ui_pill" : "";
  painter.Quad(track, bar, shade({0.15f, 0.17f, 0.2f, 0.85f}));
  float t = normalizedValue();
  UiScreenRect fill = track;
  glm::vec2 knob{0.f};
  switch (direction) {
    case Direction::LeftToRight:
      fill.width *= t;
      knob = {fill.x + fill.width, track.center().y};
      break;
    case Direction::RightToLeft:
      // The start must move while the width is still the full one. For a track at x 0 and 200
      // wide, t = 0.25 gives x 150 and then width 50; BottomToTop does the same with y.
      fill.x += fill.width * (1 - t), fill.width *= t;
      knob = {fill.x, track.center().y};
      break;
    case Direction::BottomToTop:
      fill.y += fill.height * (1 - t), fill.height *= t;
      knob = {track.center().x, fill.y};
      break;
    case Direction::TopToBottom:
      fill.height *= t;
      knob = {track.center().x, fill.y + fill.height};
      break;
  }
  painter.Quad(fill, bar, shade({0.2f, 0.62f, 1.f, 1.f}));
  // The knob is a square of 90% of the short side, centred on the moving end of the fill.
  float k = (horizontal ? r.height : r.width) * 0.9f;
  painter.Quad({knob.x - k * 0.5f, knob.y - k * 0.5f, k, k}, painter.Sprite("ui_knob") ? "ui_knob" : "",
               shade({1, 1, 1, 1}));
}

}  // namespace tps
