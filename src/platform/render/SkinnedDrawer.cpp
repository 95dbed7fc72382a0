/*
 * Draws skinned characters from a list rebuilt every frame. Collect poses and culls the renderers
 * once, then DrawShadows and Draw walk the same list, so both passes use the same palettes. The
 * list holds plain pointers to the renderers, which must outlive the frame's draws. Meshes are
 * built on first use and kept until Release, so drawing can also create buffers.
 */
#include "platform/render/SkinnedDrawer.h"

#include <cmath>
#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/RenderRegistry.h"
#include "platform/render/SceneBatches.h"
#include "platform/render/SkinnedMeshData.h"

namespace tps {
namespace {

// These must match the locations of aSkin and aShade in the SKINNED shader bodies.
constexpr GLuint kSkinAttribute = 8, kShadeAttribute = 9;

}  // namespace

// Stops at the first variant that does not build. The SKINNED line is appended directly to the
// defines, so they must be empty or end in a newline.
bool SkinnedDrawer::BuildPrograms(std::string_view litVertex, std::string_view litFragment,
                                  std::string_view defines, std::string_view shadowVertex,
                                  std::string_view shadowFragment, std::string& error) {
  const std::string skinned = std::string(defines) + "#define SKINNED\n";
  return lit_.Build("lit skinned", litVertex, litFragment, error, skinned) &&
         litShadowed_.Build("lit skinned shadowed", litVertex, litFragment, error,
                            skinned + "#define SHADOWS\n") &&
         shadow_.Build("shadow skinned", shadowVertex, shadowFragment, error, "#define SKINNED\n");
}

void SkinnedDrawer::Release(bool contextAlive) {
  lit_.Release(contextAlive);
  litShadowed_.Release(contextAlive);
  shadow_.Release(contextAlive);
  if (contextAlive)
    for (Mesh& m : meshes_) {
      glDeleteVertexArrays(1, &m.vao);
      glDeleteBuffers(1, &m.vertices);
      glDeleteBuffers(1, &m.indices);
    }
  meshes_.clear();
  items_.clear();
  casters_ = 0;
}

// Height is clamped to 0.3..4 m and rounded to whole centimetres, so 1.783 and 1.78 share the mesh
// built at 1.78. The returned reference holds only until another mesh is added, since the vector
// may then move its elements.
const SkinnedDrawer::Mesh& SkinnedDrawer::MeshFor(const SkinnedMeshRenderer& renderer) {
  const int heightCm = static_cast<int>(std::lround(std::clamp(renderer.height, 0.3f, 4.f) * 100.f));
  for (const Mesh& m : meshes_)
    if (m.shape == renderer.mesh && m.legwear == renderer.legwear && m.heightCm == heightCm) return m;
  const SkinnedMeshData data =
      SkinnedMeshData::Make(renderer.mesh, static_cast<float>(heightCm) / 100.f, renderer.legwear);
  Mesh m{renderer.mesh, renderer.legwear, heightCm};
  glGenVertexArrays(1, &m.vao);
  glGenBuffers(1, &m.vertices);
  glGenBuffers(1, &m.indices);
  glBindVertexArray(m.vao);
  glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
  using V = SkinnedMeshData::Vertex;
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(V)),
               data.vertices.data(), GL_STATIC_DRAW);
  // Each pointer call records the array buffer bound at that moment, so the vertex buffer has to
  // be bound before these.
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(V),
                        reinterpret_cast<const void*>(offsetof(V, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(V),
                        reinterpret_cast<const void*>(offsetof(V, normal)));
  glEnableVertexAttribArray(kSkinAttribute);
  glVertexAttribPointer(kSkinAttribute, 4, GL_FLOAT, GL_FALSE, sizeof(V),
                        reinterpret_cast<const void*>(offsetof(V, skin)));
  glEnableVertexAttribArray(kShadeAttribute);
  glVertexAttribPointer(kShadeAttribute, 1, GL_FLOAT, GL_FALSE, sizeof(V),
                        reinterpret_cast<const void*>(offsetof(V, shade)));
  // Attributes 2-7 (the instanced meshes' model, colour and surface) stay off: each draw gives them
  // as constants.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint16_t)),
               data.indices.data(), GL_STATIC_DRAW);
  m.indexCount = static_cast<GLsizei>(data.indices.size());
  // The index buffer's binding belongs to the vertex array, so unbinding the array here keeps
  // later index buffer binds from changing this mesh.
  glBindVertexArray(0);
  meshes_.push_back(m);
  return meshes_.back();
}

void SkinnedDrawer::Collect(const glm::mat4& viewProj, const glm::mat4* shadowViewProj) {
  items_.clear();
  casters_ = 0;
  visible_ = 0;
  for (const SkinnedMeshRenderer* r : RenderRegistry::SkinnedRenderers()) {
    Item item{r, {}, false, false};
    // A renderer that yields no palette is left out of both passes this frame.
    if (!r->BonePalette(item.palette)) continue;
    // Standing or lying down, the figure stays within its height of the hips.
    const glm::vec3 centre = r->Centre();
    // The length of the first palette matrix's y column is its vertical scale: a height of 1.8 at
    // scale 2 gives a radius of 3.6. The lower limit matches the smallest mesh MeshFor builds.
    const float radius = std::max(r->height, 0.3f) * glm::length(glm::vec3(item.palette[0][1]));
    item.inView = SceneBatches::SphereInside(viewProj, centre, radius);
    item.casts =
        shadowViewProj && r->castShadows && SceneBatches::SphereInside(*shadowViewProj, centre, radius);
    // A caster outside the view is kept, because its shadow may still fall inside it.
    if (!item.inView && !item.casts) continue;
    if (item.inView) ++visible_;
    if (item.casts) ++casters_;
    items_.push_back(item);
  }
}

// The program that owns the bones location must already be in use. The palette is uploaded as one
// run of matrices, as many as the shader's uBones holds.
void SkinnedDrawer::DrawItem(const Item& item, GLint bones) {
  const Mesh& mesh = MeshFor(*item.renderer);
  glUniformMatrix4fv(bones, kSkinBoneCount, GL_FALSE, glm::value_ptr(item.palette[0]));
  glBindVertexArray(mesh.vao);
  glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr);
}

// The caller binds the target beforehand; this selects its own program. The model attributes need
// no values here, as the SKINNED variant takes its matrix from the bones.
int SkinnedDrawer::DrawShadows(const glm::mat4& lightViewProj) {
  int draws = 0;
  shadow_.Use();
  glUniformMatrix4fv(shadow_.Uniform("uLightViewProj"), 1, GL_FALSE, glm::value_ptr(lightViewProj));
  const GLint bones = shadow_.Uniform("uBones");
  for (const Item& item : items_)
    if (item.casts) {
      DrawItem(item, bones);
      ++draws;
    }
  return draws;
}

// Expects the program to be in use already. The triangle count is added to, not reset, so the
// caller can total several kinds of draw.
int SkinnedDrawer::Draw(const GlProgram& program, int& triangles) {
  int draws = 0;
  const GLint bones = program.Uniform("uBones");
  const GLint regions = program.Uniform("uRegionColors");
  for (const Item& item : items_) {
    if (!item.inView) continue;
    const SkinnedMeshRenderer& r = *item.renderer;
    const Material& material = r.ResolvedMaterial();
    const Color body = r.RegionColor(SkinRegion::Material);
    glm::vec3 colors[4];
    // The index is the region number stored in each vertex, so this order has to match SkinRegion
    // and the shader's uRegionColors.
    for (int i = 0; i < 4; ++i) {
      const Color c = r.RegionColor(static_cast<SkinRegion>(i));
      colors[i] = glm::vec3(c.r, c.g, c.b);
    }
    glUniform3fv(regions, 4, glm::value_ptr(colors[0]));
    // The instanced meshes' per-instance attributes, as constants: no model matrix (the bones place the
    // mesh), the material's colour and surface. No detail pattern: it is laid out for walls and floors.
    for (GLuint column = 0; column < 4; ++column) {
      glm::vec4 identity(0.f);
      identity[static_cast<int>(column)] = 1.f;
      // Constant attribute values belong to the context, not the vertex array, so they can be set
      // before DrawItem binds the mesh.
      glVertexAttrib4fv(2 + column, glm::value_ptr(identity));
    }
    glVertexAttrib4f(6, body.r, body.g, body.b, body.a);
    // The third value, 0, selects no pattern, and the fourth, 1, is the detail size the vertex
    // stage divides by.
    glVertexAttrib4f(7, material.roughness, material.emissive, 0.f, 1.f);
    DrawItem(item, bones);
    // DrawItem has just looked up or built this mesh, so this call finds it in the list.
    triangles += MeshFor(r).indexCount / 3;
    ++draws;
  }
  return draws;
}

}  // namespace tps
