#pragma once
#include <glm/vec2.hpp>

#include "platform/render/Gl.h"
#include "platform/render/GlProgram.h"

namespace tps {

/// An offscreen colour and depth target the scene is drawn into, then copied onto the window: stretched
/// when it has fewer pixels than the window (what phones do when the fill rate runs short).
class RenderTarget {
 public:
  /// Makes (or remakes, when the size changed) the target.
  void Ensure(glm::ivec2 size);
  void Release(bool contextAlive);
  void Bind() const;
  /// Copies the colour onto the window's framebuffer as it is (the same size).
  void BlitToWindow(glm::ivec2 windowPixels) const;
  /// Stretches the colour over the window's `windowPixels`, filtered, with `program` (a full-screen
  /// triangle sampling unit 0): on a software rasteriser a plain textured draw is cheaper than a scaled
  /// blit.
  void StretchToWindow(glm::ivec2 windowPixels, const GlProgram& program, GLuint emptyVao) const;
  glm::ivec2 size() const { return size_; }

 private:
  GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
  glm::ivec2 size_{0, 0};
};

}  // namespace tps
