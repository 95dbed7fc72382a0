#pragma once
#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/ui/UiScreenRect.h"

namespace tps {

/// Where a UI object sits inside its parent's rectangle, by the usual anchor model: the anchors mark a
/// region of the parent (0..1 on each axis, y up); `sizeDelta` is added to that region's size and
/// `anchoredPosition` moves the pivot from its place in the region. Equal anchors give a fixed-size box
/// placed relative to one point of the parent; spread anchors stretch with the parent, so one layout
/// fits any screen size and aspect. The object's scale (x, y) scales the box about its pivot.
/// An object under a canvas without a UiRect fills its parent.
class UiRect : public Component {
  TPS_TYPE(UiRect)
 public:
  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 anchoredPosition{0.f, 0.f};
  glm::vec2 sizeDelta{100.f, 100.f};

  /// This box inside `parent` (before the object's scale).
  CanvasRect PlaceIn(const CanvasRect& parent) const;
  /// Sets the box's size on one axis (0 x, 1 y) in canvas units, whatever its anchors.
  void SetSizeWithCurrentAnchors(int axis, float size, const CanvasRect& parent);
  /// Anchors at one point of the parent with a fixed size.
  void SetFixed(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
  /// Anchors stretched over the parent, inset by `insets` (left, bottom) and `insetsMax` (right, top).
  void SetStretched(glm::vec2 insetsMin = {0, 0}, glm::vec2 insetsMax = {0, 0});

  /// Where the object is drawn on the current screen (Screen::Size()), top-left corner, in points;
  /// (0, 0) when it is not on an active canvas. Read-only through reflection.
  glm::vec2 screenPosition() const;
  /// Its size on the current screen in points.
  glm::vec2 screenSize() const;
};

}  // namespace tps
