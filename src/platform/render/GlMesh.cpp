/*
 * Keeps one indexed mesh in GPU buffers and draws many instances of it in one call. Upload records
 * the mesh's own attributes in a vertex array and only switches on the instance ones;
 * DrawInstanced supplies their pointers before drawing. The destructor makes no GL calls, so the
 * owner frees the objects through Release.
 */
#include "platform/render/GlMesh.h"

#include <cstdint>
#include <utility>

#include "platform/render/SceneBatches.h"

namespace tps {

// Swapping leaves this mesh's former GL names in `other`, which must then be released in its turn;
// nothing is deleted here.
GlMesh& GlMesh::operator=(GlMesh&& other) noexcept {
  std::swap(vao_, other.vao_);
  std::swap(vertices_, other.vertices_);
  std::swap(indices_, other.indices_);
  std::swap(indexCount_, other.indexCount_);
  return *this;
}

// Expects an empty or released mesh, because the generated names overwrite the held ones.
void GlMesh::Upload(const MeshData& data) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vertices_);
  glGenBuffers(1, &indices_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshData::Vertex)),
               data.vertices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshData::Vertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshData::Vertex),
                        reinterpret_cast<const void*>(offsetof(MeshData::Vertex, normal)));
  // Divisor 1 advances these attributes once per instance instead of once per vertex.
  for (GLuint a = 2; a <= 7; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribDivisor(a, 1);
  }
  // The vertex array remembers this binding, so it has to be bound first and unbound before other
  // index buffers are.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint16_t)),
               data.indices.data(), GL_STATIC_DRAW);
  indexCount_ = static_cast<GLsizei>(data.indices.size());
  glBindVertexArray(0);
}

// With the context gone its names mean nothing, so they are just zeroed; that also makes a second
// call harmless.
void GlMesh::Release(bool contextAlive) {
  if (contextAlive && vao_) {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vertices_);
    glDeleteBuffers(1, &indices_);
  }
  vao_ = vertices_ = indices_ = 0;
  indexCount_ = 0;
}

void GlMesh::DrawInstanced(GLuint instanceBuffer, uint32_t first, uint32_t count) const {
  if (!vao_ || count == 0) return;
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  // GLES 3.0 has no base instance, so the instance attributes are pointed at the batch instead.
  const auto base = static_cast<uintptr_t>(first) * sizeof(InstanceData);
  // A mat4 attribute takes four vec4 slots: column 2 goes to attribute 4, 32 bytes into the
  // instance.
  for (GLuint column = 0; column < 4; ++column)
    glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                          reinterpret_cast<const void*>(base + column * sizeof(glm::vec4)));
  glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                        reinterpret_cast<const void*>(base + offsetof(InstanceData, color)));
  glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                        reinterpret_cast<const void*>(base + offsetof(InstanceData, surface)));
  glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(count));
}

}  // namespace tps
