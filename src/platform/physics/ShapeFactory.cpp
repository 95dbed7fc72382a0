/*
 * Turns a collider description and a world scale into a Bullet shape, with Build choosing the
 * helper for the kind. The scale is worked into the dimensions or vertices, so a new scale needs a
 * new Build. Its sign is ignored for boxes, spheres and capsules but mirrors a mesh. Mesh shapes
 * read their triangles in place from the storage, which therefore has to outlive the shape.
 */
#include "platform/physics/ShapeFactory.h"

#include <algorithm>
#include <cmath>

namespace tps {
namespace {

// Bullet's default margin, shrunk on thin boxes so the margin never eats the whole box.
constexpr float kBoxMargin = 0.04f;
// Lower limit for half extents and radii, so that a size or scale of 0 still gives a shape with
// some thickness.
constexpr float kMinExtent = 1e-4f;

std::unique_ptr<btCollisionShape> BoxShape(const ColliderShape& d, const glm::vec3& scale) {
  glm::vec3 half = glm::max(glm::abs(d.size * scale) * 0.5f, glm::vec3(kMinExtent));
  auto box = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
  // Half extents of (0.5, 0.02, 0.5) give a margin of 0.5 * 0.02 = 0.01 instead of 0.04.
  box->setMargin(std::min(kBoxMargin, 0.5f * std::min({half.x, half.y, half.z})));
  return box;
}

std::unique_ptr<btCollisionShape> SphereShape(const ColliderShape& d, const glm::vec3& scale) {
  glm::vec3 s = glm::abs(scale);
  return std::make_unique<btSphereShape>(
      std::max(kMinExtent, std::abs(d.radius) * std::max({s.x, s.y, s.z})));
}

std::unique_ptr<btCollisionShape> CapsuleShape(const ColliderShape& d, const glm::vec3& scale,
                                               std::string& problem) {
  if (d.axis < 0 || d.axis > 2) {
    problem = "direction " + std::to_string(d.axis) + " is not an axis (write 0 for x, 1 for y or 2 for z)";
    return nullptr;
  }
  glm::vec3 s = glm::abs(scale);
  // The two axes across the capsule, wrapping round: axis 1 gives 2 and 0. The larger scale wins,
  // since the cross-section has to stay round.
  float across = std::max(s[(d.axis + 1) % 3], s[(d.axis + 2) % 3]);
  float radius = std::max(kMinExtent, std::abs(d.radius) * across);
  // The described height includes both caps, while Bullet wants only the part between the cap
  // centres. Height 2 and radius 0.5 at scale 1 leave 1; a height below twice the radius leaves 0,
  // which is a sphere.
  float cylinder = std::max(0.f, std::abs(d.height) * s[d.axis] - 2.f * radius);
  switch (d.axis) {
    case 0:
      return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    case 2:
      return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    default:
      return std::make_unique<btCapsuleShape>(radius, cylinder);
  }
}

std::unique_ptr<btCollisionShape> MeshShape(const ColliderShape& d, const glm::vec3& scale,
                                            std::unique_ptr<BulletMeshStorage>& storage,
                                            std::string& problem) {
  const CollisionMesh* data = d.mesh.get();
  if (!data || data->triangles.empty()) return nullptr;  // not built yet: no warning
  if (data->triangles.size() % 3 != 0) {
    problem = "the triangle list holds " + std::to_string(data->triangles.size()) +
              " indices, not a multiple of 3 (three vertex indices a triangle)";
    return nullptr;
  }
  // Bullet follows the indices without checking them, so one out of range would read past the
  // vertices.
  for (size_t i = 0; i < data->triangles.size(); ++i) {
    int index = data->triangles[i];
    if (index < 0 || static_cast<size_t>(index) >= data->vertices.size()) {
      problem = "triangle index " + std::to_string(i) + " is " + std::to_string(index) + ", but there are " +
                std::to_string(data->vertices.size()) + " vertices";
      return nullptr;
    }
  }
  storage = std::make_unique<BulletMeshStorage>();
  storage->vertices.reserve(data->vertices.size());
  for (const glm::vec3& v : data->vertices)
    storage->vertices.emplace_back(v.x * scale.x, v.y * scale.y, v.z * scale.z);
  // Both vectors must be complete before their addresses are taken below; growing either one later
  // would leave Bullet with dangling pointers.
  storage->triangles = data->triangles;
  btIndexedMesh part;
  part.m_numTriangles = static_cast<int>(storage->triangles.size() / 3);
  part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(storage->triangles.data());
  part.m_triangleIndexStride = 3 * sizeof(int);
  part.m_numVertices = static_cast<int>(storage->vertices.size());
  part.m_vertexBase = reinterpret_cast<const unsigned char*>(storage->vertices.data());
  // btVector3 carries a fourth, unused float, so the stride is its full size and not three floats.
  // PHY_FLOAT below holds while btScalar is float.
  part.m_vertexStride = sizeof(btVector3);
  part.m_indexType = PHY_INTEGER;
  part.m_vertexType = PHY_FLOAT;
  storage->array = std::make_unique<btTriangleIndexVertexArray>();
  storage->array->addIndexedMesh(part, PHY_INTEGER);
  return std::make_unique<btBvhTriangleMeshShape>(storage->array.get(), true);
}

}  // namespace

std::unique_ptr<btCollisionShape> ShapeFactory::Build(const ColliderShape& description,
                                                      const glm::vec3& scale,
                                                      std::unique_ptr<BulletMeshStorage>& mesh,
                                                      std::string& problem) {
  // Frees the storage of an earlier mesh, so a shape built on it must be gone before this call.
  mesh.reset();
  switch (description.kind) {
    case ColliderShape::Kind::Box:
      return BoxShape(description, scale);
    case ColliderShape::Kind::Sphere:
      return SphereShape(description, scale);
    case ColliderShape::Kind::Capsule:
      return CapsuleShape(description, scale, problem);
    case ColliderShape::Kind::Mesh:
      return MeshShape(description, scale, mesh, problem);
  }
  problem = "unknown shape";
  return nullptr;
}

}  // namespace tps
