#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/render/Gl.h"

namespace tps {

/// The sun's depth picture: depth textures with hardware comparison (each lookup a 2x2 filtered
/// test), and the box around the camera they cover. It has two layers: the still casters (drawn only when
/// they or the box change) and, when something moves, a copy of those with the moving casters added.
/// Lookups read the layer drawn last.
class ShadowMap {
 public:
  bool Create(int size);
  void Release(bool contextAlive);
  /// Aims the map: a square `radius` around `centre`, seen along `sunDirection`. The box moves in steps of
  /// a sixteenth of its side (whole texels, so edges stay still), so a walking camera seldom asks for the
  /// still casters again.
  void Aim(const glm::vec3& centre, const glm::vec3& sunDirection, float radius);
  /// The light's view and projection Aim sets, for a map of `size` texels a side.
  static glm::mat4 BoxFor(const glm::vec3& centre, const glm::vec3& sunDirection, float radius, int size);
  /// Binds the still layer as the target, clears it and scissors off its border (the caller ends the
  /// scissor); lookups then read it.
  void BeginStillPass();
  /// Binds the moving layer as the target with the still layer copied into it, scissored like the still
  /// pass; lookups then read it.
  void BeginMovingPass();

  const glm::mat4& LightViewProj() const { return lightViewProj_; }
  /// World to shadow texture coordinates and depth (0..1).
  glm::mat4 TextureMatrix() const;
  /// The layer lookups read.
  GLuint texture() const { return movingRead_ ? layers_[1].texture : layers_[0].texture; }
  int size() const { return size_; }
  float TexelWorldSize() const { return texelWorld_; }

 private:
  struct Layer {
    GLuint framebuffer = 0, texture = 0;
  };
  bool CreateLayer(Layer& layer) const;
  void Bind(const Layer& layer) const;

  Layer layers_[2];  // still, moving
  bool movingRead_ = false;
  int size_ = 0;
  float texelWorld_ = 0.f;
  glm::mat4 lightViewProj_{1.f};
};

}  // namespace tps
