#pragma once
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/render/Gl.h"
#include "platform/render/GlProgram.h"

namespace tps {

/// Draws every ContactShade in view after the scene's solid surfaces: one instanced draw of a flat ring
/// (the footprint, and around it a band that fades from the shade's darkness to none), multiplied over
/// the picture with the depth test on and no depth written, so only the ground around each footprint
/// darkens and whatever stands in front of it keeps its colour. Fog fades it with distance.
class ContactShadeDrawer {
 public:
  ContactShadeDrawer() = default;
  ContactShadeDrawer(const ContactShadeDrawer&) = delete;
  ContactShadeDrawer& operator=(const ContactShadeDrawer&) = delete;
  ~ContactShadeDrawer() { Release(false); }

  bool Create(std::string& error);
  void Release(bool contextAlive);
  /// Draws the shades inside the view; returns the draws made (0 or 1).
  int Draw(const glm::mat4& viewProj, const glm::vec3& cameraPos, float fogDensity);
  int VisibleCount() const { return visible_; }

 private:
  GlProgram program_;
  GLuint vao_ = 0, vertices_ = 0, indices_ = 0, instances_ = 0;
  GLsizei indexCount_ = 0;
  std::vector<float> data_;
  int visible_ = 0;
};

}  // namespace tps
