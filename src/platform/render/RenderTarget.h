#pragma once
#include <glm/vec2.hpp>

#include "platform/render/Gl.h"

namespace tps {

/// An offscreen colour and depth target the scene is drawn into, then copied onto the window: stretched
/// when it has fewer pixels than the window (what phones do when the fill rate runs short).
class RenderTarget {
 public:
  /// Makes (or remakes, when the size changed) the target.
  void Ensure(glm::ivec2 size);
  void Release(bool contextAlive);
  void Bind() const;
  /// Stretches the colour onto the window's framebuffer, filling `windowPixels`.
  void BlitToWindow(glm::ivec2 windowPixels) const;
  glm::ivec2 size() const { return size_; }

 private:
  GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
  glm::ivec2 size_{0, 0};
};

}  // namespace tps
