// Standing, walking, running, crouching and jumping.
#include <cmath>

#include "platform/animation/PoseKinds.h"
#include "platform/animation/PoseMath.h"
#include "platform/animation/WeaponHold.h"

namespace tps {
namespace {

using namespace posemath;
using C = PoseChannel;

enum Idle { kBreath, kIdleCycles, kIdleCarry };

// Breathing with the weight shifting a little: the chest rises, the hips drift and the head looks
// about; the arms hang or carry the weapon low.
void IdlePose(const PoseInput& in, Pose& out) {
  float b = in.params[kBreath];
  float s = Wave(in.phase, in.params[kIdleCycles]);
  float shift = Wave(in.phase, in.params[kIdleCycles], 0.25f);
  // The legs are left alone (the game may plant them), so the hips only drift a little.
  Move(out, C::Hips, 0.002f * b * shift, 0.0015f * b * s, 0);
  Rotate(out, C::Spine, -0.4f * b * s, 0, 0);
  Rotate(out, C::Head, 0.3f * b * s, 2 * b * Wave(in.phase, in.params[kIdleCycles], 0.6f), 0);
  Rotate(out, C::ArmL, 0, 0, -(4 + 0.4f * b * s));
  Rotate(out, C::ArmR, 0, 0, 4 + 0.4f * b * s);
  Rotate(out, C::ForearmL, -8, 0, 0);
  Rotate(out, C::ForearmR, -8, 0, 0);
  // At the ready: the hands before the chest, the muzzle tipped down.
  weaponhold::Carry(in.params[kIdleCarry], glm::vec3(0.1f, 0.32f + 0.004f * b * s, 0.3f), 16, in.hipHeight,
                    in.prop, out);
}

enum Gait { kStride, kKnee, kLean, kArmSwing, kElbow, kBounce, kGaitCycles, kGaitCarry };

// One stride cycle per `cycles`: legs swing opposite, the knee of the swinging leg bends, arms swing
// against the legs, the hips bob twice a cycle and turn with the leading leg.
void GaitPose(const PoseInput& in, Pose& out) {
  const float* p = in.params;
  float theta = kTau * in.phase * p[kGaitCycles];
  float s = std::sin(theta), c = std::cos(theta);
  float stride = p[kStride];
  Rotate(out, C::LegL, -stride * s, 0, 0);
  Rotate(out, C::LegR, stride * s, 0, 0);
  Rotate(out, C::ShinL, 3 + p[kKnee] * std::max(0.f, c), 0, 0);
  Rotate(out, C::ShinR, 3 + p[kKnee] * std::max(0.f, -c), 0, 0);
  float arm = stride * p[kArmSwing] * s;
  Rotate(out, C::ArmL, arm, 0, -4);
  Rotate(out, C::ArmR, -arm, 0, 4);
  Rotate(out, C::ForearmL, -p[kElbow], 0, 0);
  Rotate(out, C::ForearmR, -p[kElbow], 0, 0);
  Move(out, C::Hips, 0, 0.5f * p[kBounce] * std::cos(2 * theta), 0);
  out.Set(C::Hips).rotation = Euler(0, 5 * s, 0);
  Rotate(out, C::Spine, p[kLean], -7 * s, 0);
  Rotate(out, C::Head, -0.5f * p[kLean], 3 * s, 0);
  // Carried, the weapon rides with the chest's bob and the hips' turn.
  weaponhold::Carry(p[kGaitCarry],
                    glm::vec3(0.09f + 0.02f * s, 0.26f + 0.3f * p[kBounce] * std::cos(2 * theta), 0.3f), 8,
                    in.hipHeight, in.prop, out);
}

// Thigh angle (degrees) that lowers the hips by `depth` of their height with the feet under them.
float KneelAngle(float depth) {
  // With thigh and shin of equal length, tilting both by a lowers the hips by 1 - cos(a) of their
  // height, so a is acos(1 - depth). Depth 0.35 gives about 49.5 degrees. The clamp keeps acos in
  // its domain and the angle below 85.
  return glm::degrees(std::acos(1.f - std::clamp(depth, 0.f, 0.9f)));
}

enum Crouch { kDepth, kCrouchLean, kCrouchBreath, kCrouchCycles, kCrouchCarry };

void CrouchPose(const PoseInput& in, Pose& out) {
  const float* p = in.params;
  float a = KneelAngle(p[kDepth]);
  float s = Wave(in.phase, p[kCrouchCycles]);
  Move(out, C::Hips, 0, -p[kDepth] * in.hipHeight, 0);
  Rotate(out, C::LegL, -a, 0, -4);
  Rotate(out, C::LegR, -a, 0, 4);
  Rotate(out, C::ShinL, 2 * a, 0, 0);
  Rotate(out, C::ShinR, 2 * a, 0, 0);
  Rotate(out, C::Spine, p[kCrouchLean] + 0.3f * p[kCrouchBreath] * s, 0, 0);
  Rotate(out, C::Head, -0.7f * p[kCrouchLean], 0, 0);
  Rotate(out, C::ArmL, -25, 0, -6);
  Rotate(out, C::ArmR, -25, 0, 6);
  Rotate(out, C::ForearmL, -45, 0, 0);
  Rotate(out, C::ForearmR, -45, 0, 0);
  weaponhold::Carry(p[kCrouchCarry], glm::vec3(0.1f, 0.3f, 0.3f), 4, in.hipHeight, in.prop, out);
}

enum Jump { kHeight, kTuck };

// Squat, spring up with the arms, tuck in the air, land and recover.
void JumpPose(const PoseInput& in, Pose& out) {
  const float* p = in.params;
  float x = in.phase;
  float squat = 0.5f * Bump(x, 0, 0.15f, 0.3f) + 0.5f * Bump(x, 0.75f, 0.85f, 1.f);
  // The flight runs from phase 0.25 to 0.75, and lift is a parabola over it: 0 at both ends, 1 at
  // phase 0.5, 0.75 at phase 0.375. The clamp holds lift at 0 outside the flight.
  float u = std::clamp((x - 0.25f) / 0.5f, 0.f, 1.f);
  float lift = 4 * u * (1 - u);
  float tuck = p[kTuck] * Bump(x, 0.3f, 0.5f, 0.75f);
  // The factor 0.4 must match the one in the hip drop below, or the feet leave the ground. A squat
  // of 0.5 lowers the hips by 0.2 of their height and needs about 36.9 degrees.
  float a = KneelAngle(0.4f * squat);
  float arms = Bump(x, 0.15f, 0.4f, 0.85f);
  Move(out, C::Hips, 0, -0.4f * squat * in.hipHeight + p[kHeight] * lift, 0);
  Rotate(out, C::LegL, -(a + tuck), 0, -4);
  Rotate(out, C::LegR, -(a + tuck), 0, 4);
  Rotate(out, C::ShinL, 2 * a + 1.6f * tuck, 0, 0);
  Rotate(out, C::ShinR, 2 * a + 1.6f * tuck, 0, 0);
  Rotate(out, C::Spine, 15 * squat, 0, 0);
  Rotate(out, C::ArmL, -140 * arms + 20 * squat, 0, -10 - 10 * arms);
  Rotate(out, C::ArmR, -140 * arms + 20 * squat, 0, 10 + 10 * arms);
  Rotate(out, C::ForearmL, -20, 0, 0);
  Rotate(out, C::ForearmR, -20, 0, 0);
}

}  // namespace

void AddLocomotionPoses(std::vector<PoseKind>& kinds) {
  kinds.push_back({"idle", &IdlePose, {{"breath", 3}, {"cycles", 1}, {"carry", 0}}});
  kinds.push_back({"walk",
                   &GaitPose,
                   {{"stride", 25},
                    {"knee", 35},
                    {"lean", 3},
                    {"armSwing", 0.6f},
                    {"elbow", 15},
                    {"bounce", 0.03f},
                    {"cycles", 1},
                    {"carry", 0}}});
  kinds.push_back({"run",
                   &GaitPose,
                   {{"stride", 45},
                    {"knee", 85},
                    {"lean", 12},
                    {"armSwing", 0.9f},
                    {"elbow", 80},
                    {"bounce", 0.06f},
                    {"cycles", 1},
                    {"carry", 0}}});
  kinds.push_back(
      {"crouch", &CrouchPose, {{"depth", 0.35f}, {"lean", 25}, {"breath", 2}, {"cycles", 1}, {"carry", 0}}});
  kinds.push_back({"jump", &JumpPose, {{"height", 0.3f}, {"tuck", 50}}});
}

}  // namespace tps
