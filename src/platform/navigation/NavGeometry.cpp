/*
 * Turns simple shapes into one flat triangle list for a navigation mesh build. Each shape works
 * out its corners in local space, maps them to world space and passes them through AddQuad or
 * AddTriangle, so AddTriangle is the one place where the three arrays grow. They stay in step
 * there: three vertices, three indices and one area byte for each triangle. Bounds and AddTo only
 * read the result.
 */
#include "platform/navigation/NavGeometry.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/navigation/NavHash.h"

namespace tps {
namespace {
glm::vec3 Apply(const glm::mat4& m, const glm::vec3& p) {
  return glm::vec3(m * glm::vec4(p, 1.f));
}
}  // namespace

unsigned char NavGeometry::WalkableArea(int area) {
  // The shift by one keeps area 0 apart from kBlocked: area 0 gives 1, 62 gives 63, and 70 is
  // first cut to 62.
  return static_cast<unsigned char>(std::clamp(area, 0, kMaxArea) + 1);
}

int NavGeometry::AddVertex(const glm::vec3& v) {
  vertices_.insert(vertices_.end(), {v.x, v.y, v.z});
  return vertexCount() - 1;
}

void NavGeometry::AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                              unsigned char area) {
  // Corners are not shared between triangles, so a box takes 12 triangles and 36 vertices.
  int ia = AddVertex(a), ib = AddVertex(b), ic = AddVertex(c);
  triangles_.insert(triangles_.end(), {ia, ib, ic});
  areas_.push_back(area);
}

void NavGeometry::AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                          unsigned char area) {
  // Both halves share the diagonal a-c and keep the winding of the quad, which should be flat and
  // convex.
  AddTriangle(a, b, c, area);
  AddTriangle(a, c, d, area);
}

void NavGeometry::AddBox(const glm::mat4& toWorld, const glm::vec3& center, const glm::vec3& size,
                         unsigned char area) {
  // The corner helper takes signs and scales them by the half size: with size (2, 4, 6), p(-1, 1,
  // 1) lies at center + (-1, 2, 3) before toWorld.
  glm::vec3 h = size * 0.5f;
  auto p = [&](float x, float y, float z) {
    return Apply(toWorld, center + glm::vec3(x * h.x, y * h.y, z * h.z));
  };
  // Seen from outside each face, counter-clockwise (x right, y up, z towards the viewer).
  AddQuad(p(-1, 1, 1), p(1, 1, 1), p(1, 1, -1), p(-1, 1, -1), area);      // top
  AddQuad(p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1), p(-1, -1, 1), area);  // bottom
  AddQuad(p(-1, -1, 1), p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1), area);      // +z
  AddQuad(p(1, -1, -1), p(-1, -1, -1), p(-1, 1, -1), p(1, 1, -1), area);  // -z
  AddQuad(p(1, -1, 1), p(1, -1, -1), p(1, 1, -1), p(1, 1, 1), area);      // +x
  AddQuad(p(-1, -1, -1), p(-1, -1, 1), p(-1, 1, 1), p(-1, 1, -1), area);  // -x
}

void NavGeometry::AddPlane(const glm::mat4& toWorld, const glm::vec3& center, const glm::vec3& size,
                           unsigned char area) {
  // size.y plays no part.
  float hx = size.x * 0.5f, hz = size.z * 0.5f;
  auto p = [&](float x, float z) { return Apply(toWorld, center + glm::vec3(x * hx, 0.f, z * hz)); };
  AddQuad(p(-1, 1), p(1, 1), p(1, -1), p(-1, -1), area);
}

void NavGeometry::AddRamp(const glm::mat4& toWorld, const glm::vec3& center, const glm::vec3& size,
                          unsigned char area) {
  glm::vec3 h = size * 0.5f;
  auto p = [&](float x, float y, float z) {
    return Apply(toWorld, center + glm::vec3(x * h.x, y * h.y, z * h.z));
  };
  // With size (2, 1, 4) the slope climbs 1 over a run of 4, about 14 degrees.
  AddQuad(p(-1, -1, -1), p(-1, 1, 1), p(1, 1, 1), p(1, -1, -1), area);    // slope, low edge at -z
  AddQuad(p(-1, -1, -1), p(-1, -1, 1), p(1, -1, 1), p(1, -1, -1), area);  // bottom
  AddQuad(p(1, -1, 1), p(-1, -1, 1), p(-1, 1, 1), p(1, 1, 1), area);      // high end at +z
  AddTriangle(p(1, -1, -1), p(1, -1, 1), p(1, 1, 1), area);               // +x side
  AddTriangle(p(-1, -1, 1), p(-1, -1, -1), p(-1, 1, 1), area);            // -x side
}

void NavGeometry::AddCylinder(const glm::mat4& toWorld, const glm::vec3& center, float radius, float height,
                              int segments, unsigned char area) {
  // Fewer than 3 sides enclose nothing. Each side costs 4 triangles, so 8 sides make 32.
  segments = std::clamp(segments, 3, 128);
  float hy = height * 0.5f;
  auto ring = [&](int i, float y) {
    // The modulo gives the last side exactly the first ring point again. An angle of a full turn
    // would differ by rounding and leave a hairline gap.
    float angle = glm::two_pi<float>() * static_cast<float>(i % segments) / static_cast<float>(segments);
    return Apply(toWorld, center + glm::vec3(std::cos(angle) * radius, y, -std::sin(angle) * radius));
  };
  glm::vec3 top = Apply(toWorld, center + glm::vec3(0, hy, 0));
  glm::vec3 bottom = Apply(toWorld, center - glm::vec3(0, hy, 0));
  for (int i = 0; i < segments; ++i) {
    // Angles grow counter-clockwise seen from above.
    AddTriangle(top, ring(i, hy), ring(i + 1, hy), area);
    AddTriangle(bottom, ring(i + 1, -hy), ring(i, -hy), area);
    AddQuad(ring(i, -hy), ring(i + 1, -hy), ring(i + 1, hy), ring(i, hy), area);
  }
}

bool NavGeometry::Bounds(glm::vec3& min, glm::vec3& max) const {
  if (vertices_.empty()) return false;
  // Starting from a real vertex instead of zero keeps the origin out of the box when the geometry
  // lies away from it.
  min = max = glm::vec3(vertices_[0], vertices_[1], vertices_[2]);
  for (size_t i = 0; i < vertices_.size(); i += 3) {
    glm::vec3 v(vertices_[i], vertices_[i + 1], vertices_[i + 2]);
    min = glm::min(min, v);
    max = glm::max(max, v);
  }
  return true;
}

void NavGeometry::AddTo(NavHash& hash) const {
  // Each length goes in before its data, so values cannot slide from one array to the next and
  // give the same key.
  hash.Add(static_cast<uint64_t>(vertices_.size()));
  // Floats go in one by one to use the overload that makes -0 and +0 equal.
  for (float v : vertices_) hash.Add(v);
  hash.Add(static_cast<uint64_t>(triangles_.size()));
  hash.Add(triangles_.data(), triangles_.size() * sizeof(int));
  hash.Add(areas_.data(), areas_.size());
}

}  // namespace tps
