/*
 * Builds regions as closures that return a signed distance for a point, each paired with a box
 * that limits which pixels a painter must visit. Corner-based figures reduce to Polygon and Rect
 * reduces to Box, while the operators wrap the closures of their operands. The operands are
 * captured by copy, so temporaries can be combined freely. Basic shapes pad their box by one pixel
 * because an anti-aliased edge fades out half a pixel beyond the outline.
 */
#include "Shape.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace spritegen {
namespace {

constexpr float kPi = 3.14159265358979f;

glm::vec2 Rotate(glm::vec2 p, float radians) {
  float c = std::cos(radians), s = std::sin(radians);
  return {c * p.x - s * p.y, s * p.x + c * p.y};
}

// Exact signed distance to a closed polygon (winding by crossings).
float PolygonDistance(const std::vector<glm::vec2>& v, glm::vec2 p) {
  // Distances stay squared until the end, so one square root serves all edges. The list must not
  // be empty.
  float d = glm::dot(p - v[0], p - v[0]);
  float sign = 1;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    glm::vec2 e = v[j] - v[i];
    glm::vec2 w = p - v[i];
    // Clamping the projection keeps the nearest point on the edge itself, so beyond its ends the
    // corner counts.
    glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.f, 1.f);
    d = std::min(d, glm::dot(b, b));
    bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
    // An edge that crosses the point's row on one side flips the sign; an odd number of flips
    // leaves it negative, meaning inside.
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
  }
  return sign * std::sqrt(d);
}

}  // namespace

Shape Shape::Circle(glm::vec2 centre, float radius) {
  return {[=](glm::vec2 p) { return glm::length(p - centre) - radius; }, centre - radius - 1.f,
          centre + radius + 1.f};
}

Shape Shape::Ellipse(glm::vec2 centre, glm::vec2 radii) {
  // Scaled circle distance: close enough to exact for the gentle ellipses drawn here.
  float scale = std::min(radii.x, radii.y);
  // Along the longer axis the distance is understated: with radii 9 and 6 it changes by 2/3 per
  // pixel, so the edge fades over 1.5 pixels there.
  return {[=](glm::vec2 p) { return (glm::length((p - centre) / radii) - 1.f) * scale; },
          centre - radii - 1.f, centre + radii + 1.f};
}

Shape Shape::Box(glm::vec2 centre, glm::vec2 half, float cornerRadius, float degrees) {
  float radians = degrees * kPi / 180.f;
  // Half the diagonal covers the box at any angle.
  float reach = glm::length(half) + 1.f;
  return {[=](glm::vec2 p) {
            // The point is turned back into the box's own axes and folded into one quadrant. With
            // half size {10, 5} and radius 2, a point 12 right of the centre gives q = {4, -3} and
            // distance 4 - 2 = 2. The radius should not exceed the smaller half size, or the ends
            // pull inwards.
            glm::vec2 q = glm::abs(Rotate(p - centre, -radians)) - half + cornerRadius;
            return glm::length(glm::max(q, 0.f)) + std::min(std::max(q.x, q.y), 0.f) - cornerRadius;
          },
          centre - reach, centre + reach};
}

Shape Shape::Rect(float x0, float y0, float x1, float y1, float cornerRadius) {
  // Sorting the corners keeps the half size from going negative when they are given in reverse.
  glm::vec2 a{std::min(x0, x1), std::min(y0, y1)}, b{std::max(x0, x1), std::max(y0, y1)};
  return Box((a + b) * 0.5f, (b - a) * 0.5f, cornerRadius);
}

Shape Shape::Polygon(std::vector<glm::vec2> points) {
  // Needs at least one point; the bounds are taken before the list is moved into the closure.
  glm::vec2 lo = points[0], hi = points[0];
  for (glm::vec2 p : points) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return {[v = std::move(points)](glm::vec2 p) { return PolygonDistance(v, p); }, lo - 1.f, hi + 1.f};
}

Shape Shape::Star(glm::vec2 centre, float outer, float inner, int points, float degrees) {
  std::vector<glm::vec2> v;
  for (int i = 0; i < points * 2; ++i) {
    // Outer and inner corners alternate, so five points give ten corners 36 degrees apart. At -90
    // the first one points up, since y grows downwards.
    float a = (degrees + 180.f * i / points) * kPi / 180.f;
    float r = i % 2 == 0 ? outer : inner;
    v.push_back(centre + r * glm::vec2(std::cos(a), std::sin(a)));
  }
  return Polygon(std::move(v));
}

Shape Shape::Regular(glm::vec2 centre, float radius, int sides, float degrees) {
  std::vector<glm::vec2> v;
  for (int i = 0; i < sides; ++i) {
    float a = (degrees + 360.f * i / sides) * kPi / 180.f;
    v.push_back(centre + radius * glm::vec2(std::cos(a), std::sin(a)));
  }
  return Polygon(std::move(v));
}

Shape Shape::Capsule(glm::vec2 a, glm::vec2 b, float radius) {
  return {[=](glm::vec2 p) {
            glm::vec2 pa = p - a, ba = b - a;
            // Clamping gives the round ends. The two ends must differ, as this divides by their
            // squared distance.
            float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.f, 1.f);
            return glm::length(pa - ba * h) - radius;
          },
          glm::min(a, b) - radius - 1.f, glm::max(a, b) + radius + 1.f};
}

Shape Shape::Ring(glm::vec2 centre, float radius, float width) {
  float outer = radius + width * 0.5f;
  return {[=](glm::vec2 p) { return std::abs(glm::length(p - centre) - radius) - width * 0.5f; },
          centre - outer - 1.f, centre + outer + 1.f};
}

Shape Shape::operator|(const Shape& other) const {
  return {[a = distance, b = other.distance](glm::vec2 p) { return std::min(a(p), b(p)); },
          glm::min(boundsMin, other.boundsMin), glm::max(boundsMax, other.boundsMax)};
}

Shape Shape::operator&(const Shape& other) const {
  // For regions that do not meet, the box can come out inverted; the raster loops then visit no
  // pixel.
  return {[a = distance, b = other.distance](glm::vec2 p) { return std::max(a(p), b(p)); },
          glm::max(boundsMin, other.boundsMin), glm::min(boundsMax, other.boundsMax)};
}

Shape Shape::operator-(const Shape& other) const {
  // Removing a region cannot enlarge this one, so its own box still holds.
  return {[a = distance, b = other.distance](glm::vec2 p) { return std::max(a(p), -b(p)); }, boundsMin,
          boundsMax};
}

Shape Shape::Grown(float pixels) const {
  return {[a = distance, pixels](glm::vec2 p) { return a(p) - pixels; }, boundsMin - pixels,
          boundsMax + pixels};
}

}  // namespace spritegen
