#pragma once
#include "platform/render/Gl.h"
#include "platform/render/MeshData.h"

namespace tps {

/// A mesh on the GPU, drawn instanced: vertex attributes 0-1 from its own buffer, 2-7 (InstanceData)
/// from the shared instance buffer at the offset given when drawing.
class GlMesh {
 public:
  GlMesh() = default;
  ~GlMesh() = default;
  GlMesh(GlMesh&& other) noexcept { *this = std::move(other); }
  GlMesh& operator=(GlMesh&& other) noexcept;
  GlMesh(const GlMesh&) = delete;
  GlMesh& operator=(const GlMesh&) = delete;

  void Upload(const MeshData& data);
  void Release(bool contextAlive);
  /// Draws `count` instances read from `instanceBuffer` starting at instance `first`.
  void DrawInstanced(GLuint instanceBuffer, uint32_t first, uint32_t count) const;
  bool IsReady() const { return vao_ != 0; }
  int TriangleCount() const { return static_cast<int>(indexCount_ / 3); }

 private:
  GLuint vao_ = 0, vertices_ = 0, indices_ = 0;
  GLsizei indexCount_ = 0;
};

}  // namespace tps
