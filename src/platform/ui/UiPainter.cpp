/*
 * Cuts rectangles and convex polygons into triangle lists and passes them to the virtual
 * Triangles, the one call a painter must supply for these shapes. Rectangles without area, fans of
 * fewer than three points and fully transparent colours emit nothing.
 */
#include "platform/ui/UiPainter.h"

#include <cmath>
#include <vector>

#include <glm/trigonometric.hpp>

namespace tps {

void UiPainter::Quad(const UiScreenRect& rect, std::string_view sprite, const Color& color, glm::vec2 uvMin,
                     glm::vec2 uvMax) {
  if (rect.width <= 0 || rect.height <= 0 || color.a <= 0) return;
  glm::vec2 a = rect.min(), b = rect.max();
  const UiVertex v[6] = {{a, uvMin}, {{b.x, a.y}, {uvMax.x, uvMin.y}}, {b, uvMax}, {a, uvMin},
                         {b, uvMax}, {{a.x, b.y}, {uvMin.x, uvMax.y}}};
  Triangles(v, 6, sprite, color);
}

void UiPainter::TurnedQuad(const UiScreenRect& rect, float degrees, std::string_view sprite,
                           const Color& color) {
  if (rect.width <= 0 || rect.height <= 0 || color.a <= 0) return;
  const glm::vec2 centre = (rect.min() + rect.max()) * 0.5f;
  const float a = glm::radians(degrees), c = std::cos(a), s = std::sin(a);
  // Screen y grows downwards, so counter-clockwise is (x, y) -> (x c + y s, -x s + y c).
  auto turn = [&](glm::vec2 p) {
    const glm::vec2 d = p - centre;
    // At 90 degrees c is 0 and s is 1, so a corner offset of (10, 0), right of the centre, becomes
    // (0, -10), above it.
    return centre + glm::vec2(d.x * c + d.y * s, -d.x * s + d.y * c);
  };
  const glm::vec2 lo = rect.min(), hi = rect.max();
  const UiVertex corners[4] = {
      {turn(lo), {0, 0}}, {turn({hi.x, lo.y}), {1, 0}}, {turn(hi), {1, 1}}, {turn({lo.x, hi.y}), {0, 1}}};
  const UiVertex v[6] = {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]};
  Triangles(v, 6, sprite, color);
}

void UiPainter::Fan(const UiVertex* vertices, int count, std::string_view sprite, const Color& color) {
  // Also keeps `count - 2` from going negative before the cast to size_t below.
  if (count < 3 || color.a <= 0) return;
  std::vector<UiVertex> list;
  list.reserve(static_cast<size_t>(count - 2) * 3);
  // Five points give three triangles, 0 1 2, 0 2 3 and 0 3 4, which fill the 9 reserved places.
  for (int i = 1; i + 1 < count; ++i) {
    list.push_back(vertices[0]);
    list.push_back(vertices[i]);
    list.push_back(vertices[i + 1]);
  }
  Triangles(list.data(), static_cast<int>(list.size()), sprite, color);
}

}  // namespace tps
