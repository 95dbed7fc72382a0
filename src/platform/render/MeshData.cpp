/*
 * Builds vertex and index lists for the procedural shapes around the origin. Make picks a builder,
 * and the solid shapes hand their faces to AddFace, which works out the normal, corrects the
 * winding and stores separate vertices per face so that edges stay hard. The plane writes its grid
 * directly, since its vertices share one normal and can be shared between triangles.
 */
#include "platform/render/MeshData.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace tps {
namespace {

// The order must follow the values of MeshShape: EnumName uses the value as an index here, and
// EnumFromName casts the index back to a value.
constexpr std::array<std::string_view, 6> kShapeNames = {"box",    "capsule", "cylinder",
                                                         "sphere", "plane",   "ramp"};

// Adds one flat face (a triangle or a convex quad), turned so its normal points away from `inside`.
void AddFace(MeshData& mesh, std::initializer_list<glm::vec3> corners, const glm::vec3& inside) {
  std::array<glm::vec3, 4> p{};
  size_t count = 0;
  for (const glm::vec3& c : corners) p[count++] = c;
  // The first three corners alone give the normal, so a quad has to be flat. If two of those three
  // coincide the cross product is zero and the face is dropped, as it could not be normalised.
  glm::vec3 normal = glm::cross(p[1] - p[0], p[2] - p[0]);
  if (glm::length(normal) < 1e-9f) return;  // a sliver at a pole
  glm::vec3 centre(0.f);
  for (size_t i = 0; i < count; ++i) centre += p[i];
  centre /= static_cast<float>(count);
  // For a convex solid the way from `inside` to the face's centre leads outward. A negative dot
  // product means the corners came in the other order. Only the first `count` entries are
  // reversed, because a triangle leaves the fourth slot unused.
  if (glm::dot(normal, centre - inside) < 0) {
    std::reverse(p.begin(), p.begin() + static_cast<long>(count));
    normal = -normal;
  }
  normal = glm::normalize(normal);
  // Indices have 16 bits, so a mesh must stay within 65536 vertices. The largest one made here,
  // the sphere, has 360.
  const auto base = static_cast<uint16_t>(mesh.vertices.size());
  for (size_t i = 0; i < count; ++i) mesh.vertices.push_back({p[i], normal});
  // A fan around the first corner: a quad gives 0 1 2 and 0 2 3, a triangle just 0 1 2.
  for (size_t i = 1; i + 1 < count; ++i)
    mesh.indices.insert(mesh.indices.end(),
                        {base, static_cast<uint16_t>(base + i), static_cast<uint16_t>(base + i + 1)});
}

void MakeBox(MeshData& mesh) {
  const glm::vec3 o(0.f);
  for (int axis = 0; axis < 3; ++axis)
    for (float side : {-0.5f, 0.5f}) {
      // The two axes that span the face: for axis 1 (y) they are 2 (z) and 0 (x).
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      std::array<glm::vec3, 4> c{};
      const float du[4] = {-0.5f, 0.5f, 0.5f, -0.5f}, dv[4] = {-0.5f, -0.5f, 0.5f, 0.5f};
      for (int i = 0; i < 4; ++i) {
        c[i][axis] = side;
        c[i][u] = du[i];
        c[i][v] = dv[i];
      }
      AddFace(mesh, {c[0], c[1], c[2], c[3]}, o);
    }
}

// Rings of a round shape: `rings` latitude bands between the poles; the upper half is lifted by `lift`.
void MakeRound(MeshData& mesh, int segments, int rings, float lift) {
  // Ring 0 is the south pole and ring `rings` the north pole; with 8 rings, ring 4 is the equator.
  // The radius is 0.5, and `upper` chooses which way the half is shifted along y.
  auto point = [&](int ring, int segment, bool upper) {
    const float lat = glm::pi<float>() * (static_cast<float>(ring) / static_cast<float>(rings) - 0.5f);
    const float lon = glm::two_pi<float>() * static_cast<float>(segment) / static_cast<float>(segments);
    const float y = 0.5f * std::sin(lat) + (upper ? lift : -lift);
    return glm::vec3(0.5f * std::cos(lat) * std::cos(lon), y, 0.5f * std::cos(lat) * std::sin(lon));
  };
  for (int ring = 0; ring < rings; ++ring)
    for (int s = 0; s < segments; ++s) {
      // With 8 rings, bands 0 to 3 belong to the lower half and 4 to 7 to the upper. `rings` has
      // to be even so that the equator falls between two bands.
      const bool upper = ring * 2 >= rings;
      const glm::vec3 a = point(ring, s, upper), b = point(ring, s + 1, upper),
                      c = point(ring + 1, s + 1, upper), d = point(ring + 1, s, upper);
      // A point on the axis at the band's own height, so the outward test in AddFace also works
      // for halves that are shifted away from the origin.
      const glm::vec3 inside(0.f, (a.y + c.y) * 0.5f, 0.f);
      // At the bottom a and b meet in the pole, and at the top c and d do, so those bands are made
      // of triangles. A quad there would have two equal corners.
      if (ring == 0)
        AddFace(mesh, {a, c, d}, inside);
      else if (ring == rings - 1)
        AddFace(mesh, {a, b, c}, inside);
      else
        AddFace(mesh, {a, b, c, d}, inside);
    }
  // The halves have parted by twice `lift`, so the two equators are joined by a wall; a sphere has
  // no gap to close.
  if (lift > 0) {  // the straight middle of a capsule
    for (int s = 0; s < segments; ++s) {
      AddFace(mesh,
              {point(rings / 2, s, false), point(rings / 2, s + 1, false), point(rings / 2, s + 1, true),
               point(rings / 2, s, true)},
              glm::vec3(0.f));
    }
  }
}

void MakeCylinder(MeshData& mesh, int segments) {
  auto rim = [&](int s, float y) {
    const float lon = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
    return glm::vec3(0.5f * std::cos(lon), y, 0.5f * std::sin(lon));
  };
  for (int s = 0; s < segments; ++s) {
    AddFace(mesh, {rim(s, -0.5f), rim(s + 1, -0.5f), rim(s + 1, 0.5f), rim(s, 0.5f)}, glm::vec3(0.f));
    // The caps are fans of triangles around a centre point, one per segment, each with its own
    // copy of that point.
    AddFace(mesh, {glm::vec3(0, 0.5f, 0), rim(s, 0.5f), rim(s + 1, 0.5f)}, glm::vec3(0.f));
    AddFace(mesh, {glm::vec3(0, -0.5f, 0), rim(s, -0.5f), rim(s + 1, -0.5f)}, glm::vec3(0.f));
  }
}

// A grid, so lights worked out at the corners still fall across a wide floor.
void MakePlane(MeshData& mesh, int cells) {
  const glm::vec3 up(0.f, 1.f, 0.f);
  // One more vertex than cells in each direction: 8 cells make 9 by 9, or 81 vertices.
  for (int z = 0; z <= cells; ++z)
    for (int x = 0; x <= cells; ++x)
      mesh.vertices.push_back(
          {glm::vec3(static_cast<float>(x) / cells - 0.5f, 0.f, static_cast<float>(z) / cells - 0.5f), up});
  for (int z = 0; z < cells; ++z)
    for (int x = 0; x < cells; ++x) {
      // The cell's corner with the lowest x and z. For the first cell of an 8 by 8 grid i is 0 and
      // row is 9, which gives the triangles 0 9 1 and 1 9 10.
      const auto i = static_cast<uint16_t>(z * (cells + 1) + x);
      const auto row = static_cast<uint16_t>(cells + 1);
      // Wound so that cross(b - a, c - a) is up.
      mesh.indices.insert(mesh.indices.end(), {i, uint16_t(i + row), uint16_t(i + 1)});
      mesh.indices.insert(mesh.indices.end(), {uint16_t(i + 1), uint16_t(i + row), uint16_t(i + row + 1)});
    }
}

void MakeRamp(MeshData& mesh) {
  const glm::vec3 fl(-0.5f, -0.5f, -0.5f), fr(0.5f, -0.5f, -0.5f), bl(-0.5f, -0.5f, 0.5f),
      br(0.5f, -0.5f, 0.5f);
  const glm::vec3 tl(-0.5f, 0.5f, 0.5f), tr(0.5f, 0.5f, 0.5f);
  // Below the slope, which is the plane y = z. The origin lies on that plane, so it could not tell
  // AddFace which side is outside.
  const glm::vec3 inside(0.f, -0.25f, 0.2f);
  AddFace(mesh, {fl, fr, br, bl}, inside);
  AddFace(mesh, {bl, br, tr, tl}, inside);
  AddFace(mesh, {fl, fr, tr, tl}, inside);
  AddFace(mesh, {fl, bl, tl}, inside);
  AddFace(mesh, {fr, br, tr}, inside);
}

}  // namespace

std::span<const std::string_view> EnumNames(MeshShape) {
  return kShapeNames;
}

MeshData MeshData::Make(MeshShape shape, float aspect) {
  MeshData mesh;
  switch (shape) {
    case MeshShape::Box:
      MakeBox(mesh);
      break;
    case MeshShape::Capsule:
      // The lift is half the length of the straight part. An aspect of 2 gives 0.5, so y runs from
      // -1 to 1 at a diameter of 1; an aspect of 1 or less gives a sphere.
      MakeRound(mesh, 10, 8, 0.5f * (std::max(aspect, 1.f) - 1.f));
      break;
    case MeshShape::Cylinder:
      MakeCylinder(mesh, 12);
      break;
    case MeshShape::Sphere:
      MakeRound(mesh, 12, 8, 0.f);
      break;
    case MeshShape::Plane:
      MakePlane(mesh, 8);
      break;
    case MeshShape::Ramp:
      MakeRamp(mesh);
      break;
  }
  return mesh;
}

}  // namespace tps
