/*
 * Two equally sized depth textures hold the sun's shadows, and BoxFor supplies the matrix that
 * both are drawn and looked up with. Create comes first, because Aim derives its texel size from
 * the stored size. In a frame, Aim precedes the passes, and the moving pass copies whatever the
 * still pass last left in the first layer. Each pass leaves its framebuffer, viewport and scissor
 * set for the casters' draws and switches which layer lookups read.
 */
#include "platform/render/ShadowMap.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace tps {

bool ShadowMap::CreateLayer(Layer& layer) const {
  glGenTextures(1, &layer.texture);
  glBindTexture(GL_TEXTURE_2D, layer.texture);
  // 16 bits are millimetres over the box's depth, far finer than the bias, and a software rasteriser
  // filters the lookups and copies the moving layer faster than at 24.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size_, size_, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
               nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // A lookup returns the comparison's result instead of the depth: 1 (lit) where the surface is no
  // farther than the stored caster. Linear filtering then blends these results.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &layer.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, layer.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, layer.texture, 0);
  // There is no colour attachment, so colour output is switched off; this is stored in the
  // framebuffer and needs setting only once.
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return complete;
}

bool ShadowMap::Create(int size) {
  size_ = size;
  movingRead_ = false;
  return CreateLayer(layers_[0]) && CreateLayer(layers_[1]);
}

// Without a live context the names mean nothing, so they are only forgotten.
void ShadowMap::Release(bool contextAlive) {
  for (Layer& layer : layers_) {
    if (contextAlive) {
      if (layer.framebuffer) glDeleteFramebuffers(1, &layer.framebuffer);
      if (layer.texture) glDeleteTextures(1, &layer.texture);
    }
    layer = {};
  }
  movingRead_ = false;
}

glm::mat4 ShadowMap::BoxFor(const glm::vec3& centre, const glm::vec3& sunDirection, float radius, int size) {
  const glm::vec3 dir = glm::normalize(sunDirection);
  // Near the vertical, the usual up vector would be almost parallel to the light and the view's
  // sideways axis would collapse.
  const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0.f, 0.f, 1.f) : glm::vec3(0.f, 1.f, 0.f);
  // The eye stays at the origin, so the grid below is fixed to the world and not to the camera.
  const glm::mat4 view = glm::lookAtLH(glm::vec3(0.f), dir, up);
  glm::vec3 c = glm::vec3(view * glm::vec4(centre, 1.f));
  const float texel = 2.f * radius / static_cast<float>(std::max(size, 1));
  const float step = texel * static_cast<float>(std::max(size / 16, 1));
  // With radius 32 and size 1024 a texel is 0.0625 and a step 64 texels, or 4 units: a light-space
  // x of 10 becomes 8. Depth is snapped too, so the whole matrix stays identical within a step.
  c = glm::floor(c / step) * step;
  // Deep enough to catch casters well above and below the covered square.
  const float depth = radius * 2.f + 60.f;
  return glm::orthoLH_NO(c.x - radius, c.x + radius, c.y - radius, c.y + radius, c.z - depth, c.z + depth) *
         view;
}

void ShadowMap::Aim(const glm::vec3& centre, const glm::vec3& sunDirection, float radius) {
  texelWorld_ = 2.f * radius / static_cast<float>(std::max(size_, 1));
  lightViewProj_ = BoxFor(centre, sunDirection, radius, size_);
}

void ShadowMap::Bind(const Layer& layer) const {
  glBindFramebuffer(GL_FRAMEBUFFER, layer.framebuffer);
  glViewport(0, 0, size_, size_);
  // The outermost texels stay empty, so lookups clamped to the edge (beyond the covered square) read lit.
  glEnable(GL_SCISSOR_TEST);
  glScissor(1, 1, size_ - 2, size_ - 2);
}

void ShadowMap::BeginStillPass() {
  // The scissor also limits clears, and the border must be cleared with the rest.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, layers_[0].framebuffer);
  glClear(GL_DEPTH_BUFFER_BIT);
  Bind(layers_[0]);
  movingRead_ = false;
}

void ShadowMap::BeginMovingPass() {
  // Blits obey the scissor as well; with it on, the border would not be copied.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, layers_[0].framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, layers_[1].framebuffer);
  glBlitFramebuffer(0, 0, size_, size_, 0, 0, size_, size_, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  Bind(layers_[1]);
  movingRead_ = true;
}

glm::mat4 ShadowMap::TextureMatrix() const {
  // Scales first, then shifts, taking clip space's -1..1 to 0..1.
  const glm::mat4 bias =
      glm::translate(glm::mat4(1.f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.f), glm::vec3(0.5f));
  return bias * lightViewProj_;
}

}  // namespace tps
