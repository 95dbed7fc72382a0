// Talking, waving, a fixed offset of one part, and no pose at all.
#include "platform/animation/PoseKinds.h"
#include "platform/animation/PoseMath.h"
#include "platform/animation/WeaponHold.h"

namespace tps {
namespace {

using namespace posemath;
using C = PoseChannel;

enum Talk { kNod, kTalkCycles, kGesture, kTalkBreath, kTalkCarry };

// Nods on the words, a slow turn and tilt of the head, the right hand gesturing; with `carry`, both
// hands stay on the weapon, which comes up to the chest and back as if shown off.
void TalkPose(const PoseInput& in, Pose& out) {
  const float* p = in.params;
  float x = in.phase;
  float nod = 0.5f * p[kNod] * (Wave(x, p[kTalkCycles]) + 0.6f * Wave(x, 2 * p[kTalkCycles], 0.1f));
  Rotate(out, C::Head, nod, 6 * Wave(x, 1), 3 * Wave(x, 2, 0.25f));
  Rotate(out, C::Spine, 0.4f * p[kTalkBreath] * Wave(x, 1), 0, 0);
  Rotate(out, C::ArmR, -20 * p[kGesture], 0, 8);
  Rotate(out, C::ForearmR, -(50 + 25 * Wave(x, 1)) * p[kGesture], 0, 0);
  Rotate(out, C::ArmL, 0, 0, -5);
  const float lift = 0.5f - 0.5f * std::cos(kTau * x);
  weaponhold::Carry(p[kTalkCarry], glm::vec3(0.1f, 0.32f + 0.08f * lift, 0.3f + 0.04f * lift), 16 - 14 * lift,
                    in.hipHeight, in.prop, out);
}

enum WaveHand { kWaveRaise, kSwing, kWaveCycles };

void WavePose(const PoseInput& in, Pose& out) {
  const float* p = in.params;
  Rotate(out, C::ArmR, -15, 0, p[kWaveRaise]);
  Rotate(out, C::ForearmR, 0, 0, p[kSwing] * Wave(in.phase, p[kWaveCycles]));
  Rotate(out, C::ArmL, 0, 0, -5);
  Rotate(out, C::Spine, 0, 8, -3);
  Rotate(out, C::Head, 0, 10, -5);
}

enum Offset { kX, kY, kZ, kRx, kRy, kRz, kSx, kSy, kSz };

// One part held away from rest: camera rigs, doors, a counter that swells. States of this pose blend into
// each other over their transitions.
void OffsetPose(const PoseInput& in, Pose& out) {
  const float* p = in.params;
  BonePose& bone = out.Set(in.target);
  bone.position = glm::vec3(p[kX], p[kY], p[kZ]);
  bone.rotation = Euler(p[kRx], p[kRy], p[kRz]);
  bone.scale = glm::vec3(p[kSx], p[kSy], p[kSz]);
}

enum Glide { kFromX, kFromY, kFromZ, kFromRx, kFromRy, kFromRz, kToX, kToY, kToZ, kToRx, kToRy, kToRz };

// One part carried from one offset to another over the clip, easing in and out: camera moves of cut
// scenes, a vehicle flying in.
void GlidePose(const PoseInput& in, Pose& out) {
  const float* p = in.params;
  const float s = glm::clamp(in.phase, 0.f, 1.f);
  const float eased = s * s * (3.f - 2.f * s);
  BonePose& bone = out.Set(in.target);
  bone.position =
      glm::mix(glm::vec3(p[kFromX], p[kFromY], p[kFromZ]), glm::vec3(p[kToX], p[kToY], p[kToZ]), eased);
  bone.rotation =
      glm::slerp(Euler(p[kFromRx], p[kFromRy], p[kFromRz]), Euler(p[kToRx], p[kToRy], p[kToRz]), eased);
}

// Clips that only carry events.
void NoPose(const PoseInput&, Pose&) {}

// Every body bone back at rest: the way out of a pose into a state that leaves the bones to the game.
void RestPose(const PoseInput&, Pose& out) {
  for (int channel = static_cast<int>(C::Hips); channel <= static_cast<int>(C::ShinR); ++channel)
    out.Set(static_cast<PoseChannel>(channel)) = BonePose{};
}

}  // namespace

void AddGesturePoses(std::vector<PoseKind>& kinds) {
  kinds.push_back(
      {"talk", &TalkPose, {{"nod", 8}, {"cycles", 3}, {"gesture", 1}, {"breath", 2}, {"carry", 0}}});
  kinds.push_back({"wave", &WavePose, {{"raise", 150}, {"swing", 25}, {"cycles", 3}}});
  kinds.push_back(
      {"offset",
       &OffsetPose,
       {{"x", 0}, {"y", 0}, {"z", 0}, {"rx", 0}, {"ry", 0}, {"rz", 0}, {"sx", 1}, {"sy", 1}, {"sz", 1}}});
  kinds.push_back({"glide",
                   &GlidePose,
                   {{"x", 0},
                    {"y", 0},
                    {"z", 0},
                    {"rx", 0},
                    {"ry", 0},
                    {"rz", 0},
                    {"toX", 0},
                    {"toY", 0},
                    {"toZ", 0},
                    {"toRx", 0},
                    {"toRy", 0},
                    {"toRz", 0}}});
  kinds.push_back({"none", &NoPose, {}});
  kinds.push_back({"rest", &RestPose, {}});
}

}  // namespace tps
