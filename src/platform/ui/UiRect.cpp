/*
 * Turns anchors, pivot, offset and size into a box inside a parent, and sets those fields the
 * other way round from a wanted size or insets. The setters only write fields; PlaceIn does the
 * arithmetic that gives them meaning. The two screen getters keep no result and lay the UI out
 * again on each call.
 */
#include "platform/ui/UiRect.h"

#include <cassert>

#include "platform/core/GameObject.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiLayout.h"

namespace tps {

TPS_REFLECT(UiRect, Component) {
  type.Field("anchorMin", &UiRect::anchorMin);
  type.Field("anchorMax", &UiRect::anchorMax);
  type.Field("pivot", &UiRect::pivot);
  type.Field("anchoredPosition", &UiRect::anchoredPosition);
  type.Field("sizeDelta", &UiRect::sizeDelta);
  type.Property("screenPosition", &UiRect::screenPosition);
  type.Property("screenSize", &UiRect::screenSize);
}

CanvasRect UiRect::PlaceIn(const CanvasRect& parent) const {
  glm::vec2 parentSize = parent.size();
  // Example on one axis: parent 0..400, both anchors 0.5, pivot 0.5, anchoredPosition 10,
  // sizeDelta 100. The region is the point 200, the pivot lands at 210 and the box spans 160..260.
  glm::vec2 regionMin = parent.min + parentSize * anchorMin;
  glm::vec2 regionMax = parent.min + parentSize * anchorMax;
  glm::vec2 size = regionMax - regionMin + sizeDelta;
  glm::vec2 pivotAt = regionMin + (regionMax - regionMin) * pivot + anchoredPosition;
  CanvasRect box;
  box.min = pivotAt - size * pivot;
  box.max = box.min + size;
  return box;
}

void UiRect::SetSizeWithCurrentAnchors(int axis, float size, const CanvasRect& parent) {
  assert(axis == 0 || axis == 1);
  float region = parent.size()[axis] * (anchorMax[axis] - anchorMin[axis]);
  // PlaceIn adds the region back, so spread anchors can need a negative delta: a 400 wide region
  // and a wanted 300 store -100. With spread anchors the size holds only while the parent keeps
  // this size.
  sizeDelta[axis] = size - region;
}

void UiRect::SetFixed(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  // The pivot is left as it was, so `position` places whichever point of the box it names.
  anchorMin = anchorMax = anchor;
  anchoredPosition = position;
  sizeDelta = size;
}

void UiRect::SetStretched(glm::vec2 insetsMin, glm::vec2 insetsMax) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  sizeDelta = -(insetsMin + insetsMax);
  // The halved difference is right only for the centred pivot set above. Insets 10 and 30 in a 400
  // wide parent give sizeDelta -40 and offset -10, so the box spans 10..370.
  anchoredPosition = (insetsMin - insetsMax) * 0.5f;
}

glm::vec2 UiRect::screenPosition() const {
  if (!HasGameObject()) return glm::vec2(0.f);
  UiLayout layout = UiLayout::Build(Ui::ScreenSize());
  const UiNode* node = layout.Find(gameObject());
  return node ? node->rect.min() : glm::vec2(0.f);
}

glm::vec2 UiRect::screenSize() const {
  if (!HasGameObject()) return glm::vec2(0.f);
  UiLayout layout = UiLayout::Build(Ui::ScreenSize());
  const UiNode* node = layout.Find(gameObject());
  // An object without a node in the layout reads as zero size.
  return node ? node->rect.size() : glm::vec2(0.f);
}

}  // namespace tps
