#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/render/Gl.h"

namespace tps {

/// The sun's depth picture: a depth texture with hardware comparison (each lookup a 2x2 filtered
/// test), and the box around the camera it covers.
class ShadowMap {
 public:
  bool Create(int size);
  void Release(bool contextAlive);
  /// Aims the map: a square `radius` around `centre`, seen along `sunDirection`, snapped to whole texels so
  /// edges stay still while the camera moves.
  void Aim(const glm::vec3& centre, const glm::vec3& sunDirection, float radius);
  /// Binds the map as the target, clears it and scissors off its border (the caller ends the scissor).
  void BeginPass() const;

  const glm::mat4& LightViewProj() const { return lightViewProj_; }
  /// World to shadow texture coordinates and depth (0..1).
  glm::mat4 TextureMatrix() const;
  GLuint texture() const { return texture_; }
  int size() const { return size_; }
  float TexelWorldSize() const { return texelWorld_; }

 private:
  GLuint framebuffer_ = 0, texture_ = 0;
  int size_ = 0;
  float texelWorld_ = 0.f;
  glm::mat4 lightViewProj_{1.f};
};

}  // namespace tps
