#include "platform/animation/WeaponHold.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat3x3.hpp>

#include "platform/animation/PoseMath.h"

namespace tps::weaponhold {

void Reach(const glm::vec3& shoulder, const glm::vec3& target, float upper, float lower, float elbowOut,
           glm::quat& arm, float& bend) {
  glm::vec3 to = target - shoulder;
  const float d = std::clamp(glm::length(to), std::abs(upper - lower) + 1e-3f, upper + lower - 1e-3f);
  to = glm::length(to) > 1e-5f ? glm::normalize(to) : glm::vec3(0, -1, 0);
  // The elbow's interior angle, from the lengths.
  const float cosElbow = std::clamp((upper * upper + lower * lower - d * d) / (2 * upper * lower), -1.f, 1.f);
  const float phi = glm::pi<float>() - std::acos(cosElbow);
  bend = -glm::degrees(phi);
  // In the arm's own frame (hanging along -y, bending about x), the hand ends up at h.
  const glm::vec3 h(0.f, -upper - lower * std::cos(phi), lower * std::sin(phi));
  const glm::vec3 e1 = glm::normalize(h), e2(1.f, 0.f, 0.f);
  // In the hips' frame the hand's direction is `to`, and the bend axis lies across it, tipped so the
  // elbow points down and a little out.
  glm::vec3 hint = glm::normalize(glm::vec3(1.f, elbowOut, 0.f));
  glm::vec3 f2 = hint - to * glm::dot(hint, to);
  f2 = glm::length(f2) > 1e-4f ? glm::normalize(f2) : glm::vec3(0, 0, 1);
  const glm::mat3 local(e1, e2, glm::cross(e1, e2));
  const glm::mat3 world(to, f2, glm::cross(to, f2));
  arm = glm::quat_cast(world * glm::transpose(local));
}

void Apply(const Hold& hold, float hipHeight, bool prop, Pose& out) {
  const float s = std::max(hipHeight, 0.1f) / 0.95f;
  const float upper = 0.27f * s, lower = 0.3f * s;
  const glm::quat weapon = posemath::Euler(-hold.pitch, hold.yaw, 0);
  const glm::vec3 grip = hold.grip * s;
  const glm::vec3 fore = grip + weapon * glm::vec3(-0.02f, -0.025f, hold.foreReach) * s;
  glm::quat armR, armL;
  float bendR = 0, bendL = 0;
  Reach(glm::vec3(0.215f, 0.54f, 0.f) * s, grip, upper, lower, 0.35f, armR, bendR);
  Reach(glm::vec3(-0.215f, 0.54f, 0.f) * s, fore, upper, lower, -0.35f, armL, bendL);
  out.Set(PoseChannel::ArmR).rotation = armR;
  out.Set(PoseChannel::ForearmR).rotation = posemath::Euler(bendR, 0, 0);
  out.Set(PoseChannel::ArmL).rotation = armL;
  out.Set(PoseChannel::ForearmL).rotation = posemath::Euler(bendL, 0, 0);
  // The hand's turn undone, then the weapon's own aim.
  if (!prop)
    out.Set(PoseChannel::WeaponSocket).rotation = glm::inverse(armR * posemath::Euler(bendR, 0, 0)) * weapon;
}

void Carry(float carry, const glm::vec3& grip, float pitch, float hipHeight, bool prop, Pose& out) {
  if (carry <= 0) return;
  Pose held = out;
  Hold hold;
  hold.grip = grip;
  hold.pitch = -pitch;
  hold.foreReach = 0.16f;
  Apply(hold, hipHeight, prop, held);
  if (carry >= 1) {
    out = held;
    return;
  }
  const Pose free = out;
  Pose::Blend(free, held, carry, out);
}

void HangDown(bool prop, Pose& out) {
  if (prop) return;
  const glm::quat hand = out.Get(PoseChannel::ArmR).rotation * out.Get(PoseChannel::ForearmR).rotation;
  out.Set(PoseChannel::WeaponSocket).rotation = glm::inverse(hand) * posemath::Euler(70, 0, 0);
}

}  // namespace tps::weaponhold
