/*
 * Builds a skinned tube out of elliptical rings and appends it to a mesh. Ring axes come first,
 * then corners with zero normals, then wall and cap triangles, and last the normals, summed from
 * the finished triangles. The vertex and index counts taken at the start keep what the mesh
 * already held untouched.
 */
#include "platform/render/MeshLoft.h"

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace tps {
namespace {

glm::vec4 Skin(const LoftRing& r) {
  return {static_cast<float>(r.bone), static_cast<float>(r.second), r.weight, static_cast<float>(r.region)};
}

// Adds a triangle wound counter-clockwise seen from outside (the side `outward` points to).
void Triangle(SkinnedMeshData& mesh, uint16_t a, uint16_t b, uint16_t c, const glm::vec3& outward) {
  const glm::vec3 n = glm::cross(mesh.vertices[b].position - mesh.vertices[a].position,
                                 mesh.vertices[c].position - mesh.vertices[a].position);
  // Swapping two corners flips the cross product, so the stored triangle faces the side of
  // `outward`.
  if (glm::dot(n, outward) < 0) std::swap(b, c);
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

}  // namespace

void Loft(SkinnedMeshData& mesh, std::span<const LoftRing> rings, int segments, glm::vec3 side, bool capStart,
          bool capEnd) {
  const size_t count = rings.size();
  // Fewer than two rings give no axis and fewer than three corners no area, so the mesh stays as
  // it was.
  if (count < 2 || segments < 3) return;
  const auto first = static_cast<uint16_t>(mesh.vertices.size());
  const size_t firstIndex = mesh.indices.size();
  std::vector<glm::vec3> axes(count);
  for (size_t i = 0; i < count; ++i) {
    const glm::vec3 from = rings[i == 0 ? 0 : i - 1].centre, to = rings[i + 1 < count ? i + 1 : i].centre;
    axes[i] = glm::normalize(to - from);
  }
  for (size_t i = 0; i < count; ++i) {
    const LoftRing& r = rings[i];
    // Takes out the part of `side` along the tube; if nothing is left (they are parallel), z
    // stands in.
    glm::vec3 u = side - axes[i] * glm::dot(side, axes[i]);
    u = glm::length(u) > 1e-4f ? glm::normalize(u) : glm::vec3(0, 0, 1);
    const glm::vec3 v = glm::cross(axes[i], u);
    for (int s = 0; s < segments; ++s) {
      const float a = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
      const glm::vec3 p = r.centre + u * (r.rx * std::cos(a)) + v * (r.rz * std::sin(a));
      mesh.vertices.push_back({p, glm::vec3(0.f), Skin(r), r.shade});
    }
  }
  auto at = [&](size_t ring, int s) {
    // The last corner wraps to the first: with 8 segments, corner 8 of a ring is its corner 0.
    return static_cast<uint16_t>(first + ring * segments + (s % segments));
  };
  for (size_t i = 0; i + 1 < count; ++i)
    for (int s = 0; s < segments; ++s) {
      const glm::vec3 outward = mesh.vertices[at(i, s)].position - rings[i].centre;
      Triangle(mesh, at(i, s), at(i, s + 1), at(i + 1, s + 1), outward);
      Triangle(mesh, at(i, s), at(i + 1, s + 1), at(i + 1, s), outward);
    }
  auto cap = [&](size_t ring, float direction) {
    const LoftRing& r = rings[ring];
    const glm::vec3 axis = axes[ring] * direction;
    const auto tip = static_cast<uint16_t>(mesh.vertices.size());
    // The tip stands out by 0.6 of the smaller radius: radii 0.1 and 0.2 give 0.06.
    const float reach = 0.6f * std::min(r.rx, r.rz);
    mesh.vertices.push_back({r.centre + axis * reach, glm::vec3(0.f), Skin(r), r.shade});
    for (int s = 0; s < segments; ++s) Triangle(mesh, at(ring, s), at(ring, s + 1), tip, axis);
  };
  if (capStart) cap(0, -1.f);
  if (capEnd) cap(count - 1, 1.f);
  // Smooth normals: the area-weighted face normals around each vertex of this tube.
  for (size_t i = firstIndex; i < mesh.indices.size(); i += 3) {
    auto& a = mesh.vertices[mesh.indices[i]];
    auto& b = mesh.vertices[mesh.indices[i + 1]];
    auto& c = mesh.vertices[mesh.indices[i + 2]];
    // Left unnormalised: its length is twice the triangle's area, which is what weights the sum.
    const glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
    a.normal += n;
    b.normal += n;
    c.normal += n;
  }
  for (size_t i = first; i < mesh.vertices.size(); ++i) {
    glm::vec3& n = mesh.vertices[i].normal;
    n = glm::length(n) > 1e-9f ? glm::normalize(n) : glm::vec3(0, 1, 0);
  }
}

}  // namespace tps
