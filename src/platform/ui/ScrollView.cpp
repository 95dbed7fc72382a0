/*
 * Turns a scroll position between 0 and 1 into the place of a content object inside the view.
 * OnLayout measures the children, sizes the content and shifts it; drags and wheel steps only
 * change position_, so the content moves at the next layout. ScrollBy depends on the heights that
 * layout stored and does nothing before the first one.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/reflect/Reflect.h"
#include "platform/ui/UiNode.h"
#include "platform/ui/UiRect.h"

namespace tps {

TPS_REFLECT(ScrollView, UiBehaviour) {
  type.Field("content", &ScrollView::content);
  type.Field("vertical", &ScrollView::vertical);
  type.Field("stackChildren", &ScrollView::stackChildren);
  type.Field("spacing", &ScrollView::spacing);
  type.Field("padding", &ScrollView::padding);
  type.Field("scrollSensitivity", &ScrollView::scrollSensitivity);
  type.Property("verticalNormalizedPosition", &ScrollView::verticalNormalizedPosition,
                &ScrollView::SetVerticalNormalizedPosition);
  type.Property("contentHeight", &ScrollView::contentHeight);
  type.Property("viewportHeight", &ScrollView::viewportHeight);
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
  // NaN would pass through clamp and stay in position_, so values that are not finite are ignored.
  if (std::isfinite(position)) position_ = std::clamp(position, 0.f, 1.f);
}

GameObject* ScrollView::ContentObject() const {
  if (GameObject* c = content.Get()) return c;
  const auto& children = gameObject().children();
  return children.empty() ? nullptr : children.front().get();
}

void ScrollView::OnLayout(const UiNode& node) {
  viewportHeight_ = node.area.size().y;
  GameObject* holder = ContentObject();
  UiRect* box = holder ? holder->GetComponent<UiRect>() : nullptr;
  if (!box) {
    // Equal heights leave no overflow, so ScrollBy has nothing to move.
    contentHeight_ = viewportHeight_;
    return;
  }
  float height = 0;
  if (stackChildren) {
    float y = -padding;
    bool any = false;
    for (const auto& child : holder->children()) {
      UiRect* rect = child->activeSelf() ? child->GetComponent<UiRect>() : nullptr;
      if (!rect) continue;
      rect->anchorMin.y = rect->anchorMax.y = 1;
      rect->pivot.y = 1;
      rect->anchoredPosition.y = y;
      y -= rect->sizeDelta.y + spacing;
      any = true;
    }
    // Takes back the spacing after the last child. Two children of 40 with padding 10 and spacing
    // 5 leave y at -100, so the height is 100 - 5 + 10 = 105.
    height = any ? -y - spacing + padding : 2 * padding;
  } else {
    for (const auto& child : holder->children()) {
      UiRect* rect = child->activeSelf() ? child->GetComponent<UiRect>() : nullptr;
      // Only children anchored to the top edge are measured, as their distance from it does not
      // depend on the content's height.
      if (!rect || rect->anchorMin.y != 1 || rect->anchorMax.y != 1) continue;
      // The child's bottom edge below the top: 40 high with pivot 0.5 at y -60 reaches 20 + 60 =
      // 80.
      height = std::max(height, rect->sizeDelta.y * rect->pivot.y - rect->anchoredPosition.y);
    }
    height += padding;
  }
  // The content hangs from the view's top edge and moves up as the view scrolls down.
  box->anchorMin.y = box->anchorMax.y = 1;
  box->pivot.y = 1;
  box->sizeDelta.y = height;
  contentHeight_ = height;
  float overflow = std::max(0.f, height - viewportHeight_);
  // With 300 of content in a view of 100, position 0.25 lifts it by 200 * 0.75 = 150.
  box->anchoredPosition.y = overflow * (1 - position_);
}

void ScrollView::ScrollBy(float units) {
  float overflow = std::max(0.f, contentHeight_ - viewportHeight_);
  if (overflow <= 0) return;
  SetVerticalNormalizedPosition(position_ - units / overflow);
}

void ScrollView::OnDrag(const UiPointerEvent& event) {
  if (!vertical || event.scale <= 0) return;
  // The finger moving up (negative y on the screen) pulls the content up.
  ScrollBy(-event.delta.y / event.scale);
}

void ScrollView::OnScroll(glm::vec2 delta) {
  if (vertical) ScrollBy(-delta.y * scrollSensitivity);
}

}  // namespace tps
