/*
 * Creates UI objects in the current World, each helper building on the one before: ButtonAt calls
 * Centered, which calls Box. The returned pointers let a test adjust the objects further.
 */
#include "UiTestBuilder.h"

#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

namespace tps {

GameObject* UiTestBuilder::Canvas(const char* name, int sortingOrder, float match) {
  GameObject* object = World::Current().CreateGameObject(name);
  // Qualified with tps:: because plain Canvas inside this class finds the static method instead of
  // the component.
  auto* canvas = object->AddComponent<tps::Canvas>();
  canvas->sortingOrder = sortingOrder;
  canvas->matchWidthOrHeight = match;
  return object;
}

GameObject* UiTestBuilder::Box(GameObject* parent, const char* name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                               glm::vec2 position, glm::vec2 size, glm::vec2 pivot) {
  GameObject* object = World::Current().CreateGameObject(name, parent);
  auto* rect = object->AddComponent<UiRect>();
  rect->anchorMin = anchorMin;
  rect->anchorMax = anchorMax;
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  rect->pivot = pivot;
  return object;
}

GameObject* UiTestBuilder::Centered(GameObject* parent, const char* name, glm::vec2 position,
                                    glm::vec2 size) {
  // Both anchors share one point, so the parent's size adds nothing and sizeDelta alone sets the
  // box: a size of (200, 50) stays 200 by 50.
  return Box(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
}

Button* UiTestBuilder::ButtonAt(GameObject* parent, const char* name, glm::vec2 position, glm::vec2 size) {
  GameObject* object = Centered(parent, name, position, size);
  object->AddComponent<Image>();
  return object->AddComponent<Button>();
}

}  // namespace tps
