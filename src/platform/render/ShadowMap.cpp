/*
 * Owns a depth texture with its framebuffer and works out the matrix that carries world positions
 * onto that texture. Create comes first, since Aim divides by its size and BeginPass draws into
 * its framebuffer. Aim then stores one light matrix, which serves both the drawing of casters and
 * TextureMatrix, so aiming again between drawing the map and reading it would misplace the
 * shadows.
 */
#include "platform/render/ShadowMap.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace tps {

bool ShadowMap::Create(int size) {
  size_ = size;
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
               nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return complete;
}

void ShadowMap::Release(bool contextAlive) {
  if (contextAlive) {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (texture_) glDeleteTextures(1, &texture_);
  }
  framebuffer_ = texture_ = 0;
}

void ShadowMap::Aim(const glm::vec3& centre, const glm::vec3& sunDirection, float radius) {
  const glm::vec3 dir = glm::normalize(sunDirection);
  // lookAtLH needs an up vector that is not parallel to the view direction, so a nearly vertical
  // sun takes Z instead of Y.
  const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0.f, 0.f, 1.f) : glm::vec3(0.f, 1.f, 0.f);
  const glm::mat4 view = glm::lookAtLH(glm::vec3(0.f), dir, up);
  glm::vec3 c = glm::vec3(view * glm::vec4(centre, 1.f));
  texelWorld_ = 2.f * radius / static_cast<float>(size_ > 0 ? size_ : 1);
  // The view only rotates about the world origin, so for a fixed sun this grid stays put as the
  // centre moves. With radius 50 and size 1000 a texel is 0.1 wide, and c.x = 3.27 becomes 3.2.
  c.x = std::floor(c.x / texelWorld_) * texelWorld_;
  c.y = std::floor(c.y / texelWorld_) * texelWorld_;
  // Deep enough to catch casters well above and below the covered square.
  const float depth = radius * 2.f + 60.f;
  const glm::mat4 projection =
      glm::orthoLH_NO(c.x - radius, c.x + radius, c.y - radius, c.y + radius, c.z - depth, c.z + depth);
  lightViewProj_ = projection * view;
}

void ShadowMap::BeginPass() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_, size_);
  glClear(GL_DEPTH_BUFFER_BIT);
  // The outermost texels stay empty, so lookups clamped to the edge (beyond the covered square) read lit.
  glEnable(GL_SCISSOR_TEST);
  glScissor(1, 1, size_ - 2, size_ - 2);
}

glm::mat4 ShadowMap::TextureMatrix() const {
  // Clip space runs from -1 to 1: halving and then adding 0.5 sends -1 to 0 and 1 to 1.
  const glm::mat4 bias =
      glm::translate(glm::mat4(1.f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.f), glm::vec3(0.5f));
  return bias * lightViewProj_;
}

}  // namespace tps
