#pragma once
#include <glm/vec2.hpp>

#include "platform/core/GameObject.h"

namespace tps {

class Button;
class Image;
class UiRect;

/// Builds small canvases in code for the UI tests.
class UiTestBuilder {
 public:
  /// A root canvas scaling from 1920x1080 by `match`.
  static GameObject* Canvas(const char* name, int sortingOrder = 0, float match = 0.5f);
  /// A child with a UiRect: anchors, anchored position, size and pivot.
  static GameObject* Box(GameObject* parent, const char* name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                         glm::vec2 position, glm::vec2 size, glm::vec2 pivot = {0.5f, 0.5f});
  /// A box anchored at the parent's centre, `size` big, moved by `position`.
  static GameObject* Centered(GameObject* parent, const char* name, glm::vec2 position, glm::vec2 size);
  /// A centred box with an image and a button.
  static Button* ButtonAt(GameObject* parent, const char* name, glm::vec2 position, glm::vec2 size);
};

}  // namespace tps
