#pragma once
#include <algorithm>

#include <glm/vec2.hpp>

namespace tps {

/// A rectangle on the screen in points, origin at the top left, y down (as the mouse and touches report).
struct UiScreenRect {
  float x = 0, y = 0, width = 0, height = 0;

  glm::vec2 min() const { return {x, y}; }
  glm::vec2 max() const { return {x + width, y + height}; }
  glm::vec2 size() const { return {width, height}; }
  glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  /// Edges count as inside on the top and left, outside on the bottom and right.
  bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
  /// The overlap of two rectangles (empty when they do not meet).
  UiScreenRect Intersect(const UiScreenRect& o) const {
    float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    float x1 = std::min(x + width, o.x + o.width), y1 = std::min(y + height, o.y + o.height);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
  }
  friend bool operator==(const UiScreenRect&, const UiScreenRect&) = default;
};

/// A rectangle in a canvas's units, y up, origin at the canvas's lower left: where layout happens.
struct CanvasRect {
  glm::vec2 min{0.f};
  glm::vec2 max{0.f};
  glm::vec2 size() const { return max - min; }
  friend bool operator==(const CanvasRect&, const CanvasRect&) = default;
};

}  // namespace tps
