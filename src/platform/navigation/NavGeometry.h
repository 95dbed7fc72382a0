#pragma once
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace tps {

class NavHash;

/// Static triangles in world space that a navigation mesh is built from. Each triangle carries an area:
/// 0 blocks (the triangle is solid but nobody walks on it), 1..63 is walkable area `value - 1`.
class NavGeometry {
 public:
  static constexpr unsigned char kBlocked = 0;
  static constexpr int kMaxArea = 62;
  /// The area byte for a walkable area number (kept within 0..kMaxArea).
  static unsigned char WalkableArea(int area);

  /// A triangle, counter-clockwise seen from its walkable side (from above for floors).
  void AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, unsigned char area);
  /// Four corners in order, counter-clockwise seen from the front.
  void AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
               unsigned char area);
  /// A closed box of `size` around `center`, in the space `toWorld` maps from.
  void AddBox(const glm::mat4& toWorld, const glm::vec3& center, const glm::vec3& size, unsigned char area);
  /// A flat rectangle of `size.x` by `size.z` at the height of `center`, facing up.
  void AddPlane(const glm::mat4& toWorld, const glm::vec3& center, const glm::vec3& size, unsigned char area);
  /// A solid wedge filling the box of `size`: its top slopes from the bottom at -z up to the top at +z.
  void AddRamp(const glm::mat4& toWorld, const glm::vec3& center, const glm::vec3& size, unsigned char area);
  /// A closed upright cylinder of `radius` and `height` around `center`, with `segments` sides.
  void AddCylinder(const glm::mat4& toWorld, const glm::vec3& center, float radius, float height,
                   int segments, unsigned char area);

  bool empty() const { return areas_.empty(); }
  int triangleCount() const { return static_cast<int>(areas_.size()); }
  int vertexCount() const { return static_cast<int>(vertices_.size() / 3); }
  const std::vector<float>& vertices() const { return vertices_; }
  const std::vector<int>& triangles() const { return triangles_; }
  const std::vector<unsigned char>& areas() const { return areas_; }
  /// The box around every vertex; false when there are none.
  bool Bounds(glm::vec3& min, glm::vec3& max) const;
  /// Mixes every vertex, triangle and area into `hash`.
  void AddTo(NavHash& hash) const;

 private:
  int AddVertex(const glm::vec3& v);

  std::vector<float> vertices_;
  std::vector<int> triangles_;
  std::vector<unsigned char> areas_;
};

}  // namespace tps
