/*
 * Owns a framebuffer with its colour texture and depth buffer, which are made and freed together,
 * so `framebuffer_` alone tells whether they exist. The order of a frame is Ensure, Bind, drawing,
 * then one of the two copies to the window.
 */
#include "platform/render/RenderTarget.h"

namespace tps {

void RenderTarget::Ensure(glm::ivec2 size) {
  if (framebuffer_ && size == size_) return;
  // Release also zeroes `size_`, so the new size is stored after it.
  Release(true);
  size_ = size;
  // The colour is a texture, so the stretch onto the window can sample it.
  glGenTextures(1, &color_);
  glBindTexture(GL_TEXTURE_2D, color_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
  // Remaking leaves the window's framebuffer bound, so Bind has to follow before drawing.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// With the context gone its GL names are gone too, so they are only forgotten. Calling it twice
// does nothing more.
void RenderTarget::Release(bool contextAlive) {
  if (contextAlive && framebuffer_) {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
  }
  framebuffer_ = color_ = depth_ = 0;
  size_ = {0, 0};
}

void RenderTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_.x, size_.y);
}

void RenderTarget::BlitToWindow(glm::ivec2 windowPixels) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, windowPixels.x, windowPixels.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// These tests and blending would cut or mix the picture, and they stay off afterwards. The vertex
// array has no attributes: the program places the three corners itself.
void RenderTarget::StretchToWindow(glm::ivec2 windowPixels, const GlProgram& program, GLuint emptyVao) const {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, windowPixels.x, windowPixels.y);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  program.Use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, color_);
  glBindVertexArray(emptyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

}  // namespace tps
