/*
 * Holds a shared mesh that is not edited after it is set, and describes it to physics as a shape.
 * ColliderShape compares meshes by pointer, so each setter replaces the whole object.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/reflect/Reflect.h"

namespace tps {
namespace {
// One source serves all mesh colliders. As a function-local static it is constructed on first use,
// whatever the order of static initialization.
MeshCollider::MeshSource& Source() {
  static MeshCollider::MeshSource source;
  return source;
}
}  // namespace

TPS_REFLECT(MeshCollider, Collider) {
  type.Property("vertices", &MeshCollider::vertices, &MeshCollider::SetVertices);
  type.Property("triangles", &MeshCollider::triangles, &MeshCollider::SetTriangles);
}

// A new mesh object on every change, so the physics world sees the change by identity.
void MeshCollider::SetVertices(const std::vector<glm::vec3>& vertices) {
  auto mesh = std::make_shared<CollisionMesh>(*mesh_);
  mesh->vertices = vertices;
  mesh_ = std::move(mesh);
}

void MeshCollider::SetTriangles(const std::vector<int>& triangles) {
  auto mesh = std::make_shared<CollisionMesh>(*mesh_);
  mesh->triangles = triangles;
  mesh_ = std::move(mesh);
}

void MeshCollider::SetMesh(std::shared_ptr<const CollisionMesh> mesh) {
  // `mesh_` is never null, so the accessors and setters can dereference it unchecked; null here
  // becomes an empty mesh.
  mesh_ = mesh ? std::move(mesh) : std::make_shared<const CollisionMesh>();
}

ColliderShape MeshCollider::Shape() const {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Mesh;
  shape.center = center;
  shape.mesh = mesh_;
  // Triangles alone decide: a collider with only vertices still asks the source. If that finds
  // nothing, its own mesh stays.
  if (mesh_->triangles.empty() && Source()) {
    if (std::shared_ptr<const CollisionMesh> found = Source()(gameObject())) shape.mesh = std::move(found);
  }
  return shape;
}

void MeshCollider::SetMeshSource(MeshSource source) {
  Source() = std::move(source);
}

}  // namespace tps
