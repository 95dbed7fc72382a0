#pragma once
// Small helpers the pose functions share.
//
// Axes: +Z is forward, +Y up, +X to the character's right. Rotations are glm's: Euler(x, y, z) in degrees
// turns about x, then the fixed y, then the fixed z. So for a limb hanging down, a negative x swings it
// forward and a positive x back; for the spine and head (pointing up) a positive x leans forward; a
// negative z lifts the left arm out to the side and a positive z the right arm; a positive y turns right.
#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/animation/Pose.h"
#include "platform/animation/ProceduralPoses.h"

namespace tps::posemath {

inline constexpr float kTau = 6.28318530718f;

inline glm::quat Euler(float x, float y, float z) {
  return glm::quat(glm::radians(glm::vec3(x, y, z)));
}

/// A sine over the clip: `cycles` full periods from phase 0 to 1, so loops join without a seam.
inline float Wave(float phase, float cycles, float shift = 0) {
  return std::sin(kTau * (phase * cycles + shift));
}

/// 0 before `a`, 1 after `b`, smooth between.
inline float Ramp(float a, float b, float x) {
  if (b <= a) return x >= b ? 1.f : 0.f;
  float t = std::clamp((x - a) / (b - a), 0.f, 1.f);
  return t * t * (3.f - 2.f * t);
}

/// Rises from 0 at `start` to 1 at `peak` and falls back to 0 at `end`.
inline float Bump(float x, float start, float peak, float end) {
  return x < peak ? Ramp(start, peak, x) : 1.f - Ramp(peak, end, x);
}

inline float Lerp(float a, float b, float t) {
  return a + (b - a) * t;
}

inline void Rotate(Pose& pose, PoseChannel channel, float x, float y, float z) {
  pose.Set(channel).rotation = Euler(x, y, z);
}

inline void Move(Pose& pose, PoseChannel channel, float x, float y, float z) {
  pose.Set(channel).position = glm::vec3(x, y, z);
}

}  // namespace tps::posemath
