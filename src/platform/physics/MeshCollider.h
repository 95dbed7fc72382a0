#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/CollisionMesh.h"

namespace tps {

class GameObject;

/// A static triangle mesh: level geometry. Its triangles are its own (set in code or in the scene file),
/// or, when it has none, those the mesh source finds on its object (the renderer registers one for its
/// procedural meshes). It is never a trigger and never part of a moving body: on a Rigidbody it is
/// left out with a warning.
class MeshCollider : public Collider {
  TPS_TYPE(MeshCollider)
 public:
  using MeshSource = std::function<std::shared_ptr<const CollisionMesh>(const GameObject&)>;

  const std::vector<glm::vec3>& vertices() const { return mesh_->vertices; }
  void SetVertices(const std::vector<glm::vec3>& vertices);
  /// Three vertex indices a triangle.
  const std::vector<int>& triangles() const { return mesh_->triangles; }
  void SetTriangles(const std::vector<int>& triangles);
  /// Both at once, for code that builds a mesh.
  void SetMesh(std::shared_ptr<const CollisionMesh> mesh);

  ColliderShape Shape() const override;

  /// Where colliders without triangles of their own look for them; empty for none. The source must hand
  /// back the same object while the mesh is unchanged (a new one rebuilds the collider).
  static void SetMeshSource(MeshSource source);

 private:
  std::shared_ptr<const CollisionMesh> mesh_ = std::make_shared<const CollisionMesh>();
};

}  // namespace tps
