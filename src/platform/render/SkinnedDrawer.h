#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/render/Gl.h"
#include "platform/render/GlProgram.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace tps {

/// The GPU side of the skinned characters: a mesh per shape and height, the lit and shadow programs'
/// skinned variants (the renderer's own shader bodies with SKINNED defined, so the bones bend the mesh
/// in the vertex stage), and each frame's list of renderers in view and in the sun's box. One draw a
/// renderer: its bone palette and region colours are uniforms.
class SkinnedDrawer {
 public:
  SkinnedDrawer() = default;
  SkinnedDrawer(const SkinnedDrawer&) = delete;
  SkinnedDrawer& operator=(const SkinnedDrawer&) = delete;
  ~SkinnedDrawer() { Release(false); }

  /// The lit variants (with and without shadows) from the renderer's bodies and defines, and the shadow
  /// pass's.
  bool BuildPrograms(std::string_view litVertex, std::string_view litFragment, std::string_view defines,
                     std::string_view shadowVertex, std::string_view shadowFragment, std::string& error);
  void Release(bool contextAlive);

  /// This frame's renderers: those inside the view, and the casters inside the sun's box (none when
  /// `shadowViewProj` is null). Characters breathe even standing, so every caster counts as moving.
  void Collect(const glm::mat4& viewProj, const glm::mat4* shadowViewProj);
  bool HasCasters() const { return casters_ > 0; }
  const GlProgram& LitProgram(bool shadows) const { return shadows ? litShadowed_ : lit_; }
  /// Draws the casters with the skinned shadow program; returns the draws made.
  int DrawShadows(const glm::mat4& lightViewProj);
  /// Draws the renderers in view with `program` (LitProgram, its other uniforms set); returns the draws
  /// made and adds the triangles drawn.
  int Draw(const GlProgram& program, int& triangles);
  int VisibleCount() const { return visible_; }

 private:
  struct Mesh {
    SkinnedShape shape;
    Legwear legwear;
    int heightCm;
    GLuint vao = 0, vertices = 0, indices = 0;
    GLsizei indexCount = 0;
  };
  struct Item {
    const SkinnedMeshRenderer* renderer;
    SkinnedMeshRenderer::Palette palette;
    bool inView;
    bool casts;
  };
  const Mesh& MeshFor(const SkinnedMeshRenderer& renderer);
  void DrawItem(const Item& item, GLint bones);

  GlProgram lit_, litShadowed_, shadow_;
  std::vector<Mesh> meshes_;
  std::vector<Item> items_;
  int casters_ = 0;
  int visible_ = 0;
};

}  // namespace tps
