/*
 * Builds rectangles and convex polygons as triangle lists for Triangles, dropping shapes that have
 * no area or are fully transparent.
 */
#include "platform/ui/UiPainter.h"

#include <vector>

namespace tps {

void UiPainter::Quad(const UiScreenRect& rect, std::string_view sprite, const Color& color, glm::vec2 uvMin,
                     glm::vec2 uvMax) {
  if (rect.width <= 0 || rect.height <= 0 || color.a <= 0) return;
  glm::vec2 a = rect.min(), b = rect.max();
  // Both triangles share the diagonal from a to b, and each corner keeps its matching uv.
  const UiVertex v[6] = {{a, uvMin}, {{b.x, a.y}, {uvMax.x, uvMin.y}}, {b, uvMax}, {a, uvMin},
                         {b, uvMax}, {{a.x, b.y}, {uvMin.x, uvMax.y}}};
  Triangles(v, 6, sprite, color);
}

void UiPainter::Fan(const UiVertex* vertices, int count, std::string_view sprite, const Color& color) {
  if (count < 3 || color.a <= 0) return;
  std::vector<UiVertex> list;
  list.reserve(static_cast<size_t>(count - 2) * 3);
  // Five points give three triangles: (0, 1, 2), (0, 2, 3) and (0, 3, 4).
  for (int i = 1; i + 1 < count; ++i) {
    list.push_back(vertices[0]);
    list.push_back(vertices[i]);
    list.push_back(vertices[i + 1]);
  }
  Triangles(list.data(), static_cast<int>(list.size()), sprite, color);
}

}  // namespace tps
