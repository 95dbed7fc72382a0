#pragma once
#include <functional>
#include <vector>

#include <glm/vec2.hpp>

namespace spritegen {

/// A filled region as a signed distance in pixels (negative inside) and the box it lies in. Distances
/// give the edges their anti-aliasing, and regions combine by min/max.
struct Shape {
  std::function<float(glm::vec2)> distance;
  glm::vec2 boundsMin{0.f};
  glm::vec2 boundsMax{0.f};

  static Shape Circle(glm::vec2 centre, float radius);
  static Shape Ellipse(glm::vec2 centre, glm::vec2 radii);
  /// A box by centre and half size, with rounded corners and turned by `degrees` about its centre.
  static Shape Box(glm::vec2 centre, glm::vec2 half, float cornerRadius = 0, float degrees = 0);
  /// A box by its corners.
  static Shape Rect(float x0, float y0, float x1, float y1, float cornerRadius = 0);
  static Shape Polygon(std::vector<glm::vec2> points);
  static Shape Star(glm::vec2 centre, float outer, float inner, int points, float degrees = -90);
  static Shape Capsule(glm::vec2 a, glm::vec2 b, float radius);
  static Shape Ring(glm::vec2 centre, float radius, float width);
  /// A regular polygon with `sides` corners on a circle.
  static Shape Regular(glm::vec2 centre, float radius, int sides, float degrees = -90);

  Shape operator|(const Shape& other) const;  // union
  Shape operator&(const Shape& other) const;  // intersection
  Shape operator-(const Shape& other) const;  // this without other
  /// The same region grown (positive) or shrunk by `pixels`.
  Shape Grown(float pixels) const;
};

}  // namespace spritegen
