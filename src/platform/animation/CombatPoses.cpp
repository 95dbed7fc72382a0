// Aiming, firing, reloading, throwing and falling dead.
#include <cmath>

#include "platform/animation/PoseKinds.h"
#include "platform/animation/PoseMath.h"
#include "platform/animation/WeaponHold.h"

namespace tps {
namespace {

using namespace posemath;
using C = PoseChannel;

// Both hands on the weapon before the chest, `raise` degrees of arm from hanging (85 is shoulder
// height), the body turned a little to the weapon; `kick` tips the muzzle up. Raised, the weapon is
// shouldered: its line between the head and the right shoulder, where the camera behind sees it.
void HoldWeapon(const PoseInput& in, Pose& out, float raise, float sway, float kick = 0) {
  weaponhold::Hold hold;
  const float r = glm::radians(raise);
  hold.grip = glm::vec3(0.1f + 0.05f * std::sin(r), 0.6f - 0.6f * std::cos(r), 0.12f + 0.16f * std::sin(r));
  hold.pitch = kick + 0.5f * sway;
  weaponhold::Apply(hold, in.hipHeight, in.prop, out);
  Rotate(out, C::Spine, 2, -8 + 0.3f * sway, 0);
  Rotate(out, C::Head, 3, 8, 0);
}

enum Aim { kAimRaise, kAimSway, kAimCycles };

void AimPose(const PoseInput& in, Pose& out) {
  HoldWeapon(in, out, in.params[kAimRaise], in.params[kAimSway] * Wave(in.phase, in.params[kAimCycles]));
}

enum Fire { kKick, kFireRaise };

// A sharp kick at the shot, easing back to the aim over the rest of the clip.
void FirePose(const PoseInput& in, Pose& out) {
  float kick = in.params[kKick];
  float raise = in.params[kFireRaise];
  float x = in.phase;
  float k = (x < 0.08f ? x / 0.08f : std::pow(1.f - (x - 0.08f) / 0.92f, 2.f)) * kick;
  // The arm kicks up 12 degrees and the muzzle 8 more; a prop only kicks.
  HoldWeapon(in, out, raise + 6 * k, 0, 14 * k);
  Rotate(out, C::Spine, 2 - 3 * k, -8, 0);
  BonePose& weapon = out.Set(C::WeaponSocket);
  if (in.prop) weapon.rotation = Euler(-8 * k, 0, 0);
  weapon.position = glm::vec3(0, 0.01f * k, -0.06f * k);
}

enum Reload { kReloadRaise, kTilt };

// The weapon tips over, the left hand goes down to the belt for a magazine, comes back and slaps it in.
void ReloadPose(const PoseInput& in, Pose& out) {
  float raise = in.params[kReloadRaise];
  float x = in.phase;
  float tilt = Ramp(0.05f, 0.2f, x) * (1 - Ramp(0.8f, 0.95f, x));
  float down = Bump(x, 0.15f, 0.35f, 0.6f);
  float slap = Bump(x, 0.6f, 0.7f, 0.8f);
  HoldWeapon(in, out, raise, 0);
  // The left hand leaves the fore-grip for the belt and comes back with the magazine.
  const glm::quat held = out.Get(C::ArmL).rotation;
  out.Set(C::ArmL).rotation = glm::slerp(held, Euler(-10 - 8 * slap, 0, -8), down);
  out.Set(C::ForearmL).rotation = glm::slerp(out.Get(C::ForearmL).rotation, Euler(-20, 0, 0), down);
  Rotate(out, C::Head, 12 * tilt, 5, 0);
  BonePose& weapon = out.Set(C::WeaponSocket);
  const glm::quat tip = Euler(10 * tilt, 0, in.params[kTilt] * tilt);
  weapon.rotation = in.prop ? tip : weapon.rotation * tip;
  weapon.position = glm::vec3(0, -0.04f * tilt, 0);
}

enum Throw { kArc, kStep };

// Wind up overhead with the torso turned, whip the arm through with a step, recover.
void ThrowPose(const PoseInput& in, Pose& out) {
  float x = in.phase;
  float wind = Ramp(0, 0.35f, x), release = Ramp(0.35f, 0.55f, x), recover = Ramp(0.6f, 1, x);
  float arm = Lerp(Lerp(Lerp(0, -in.params[kArc], wind), -30, release), 0, recover);
  float elbow = Lerp(Lerp(Lerp(0, -90, wind), -10, release), -5, recover);
  float twist = Lerp(Lerp(Lerp(0, 25, wind), -20, release), 0, recover);
  float lean = Lerp(Lerp(Lerp(0, -8, wind), 15, release), 0, recover);
  float step = in.params[kStep] * release * (1 - recover);
  Rotate(out, C::ArmR, arm, 0, 10 * wind * (1 - release));
  Rotate(out, C::ForearmR, elbow, 0, 0);
  Rotate(out, C::ArmL, -80 * wind * (1 - release) - 10 * release * (1 - recover), 0, -10);
  Rotate(out, C::Spine, lean, twist, 0);
  Rotate(out, C::Head, -0.5f * lean, -0.6f * twist, 0);
  Rotate(out, C::LegL, -step, 0, -3);
  Rotate(out, C::LegR, 0.5f * step, 0, 3);
}

enum Death { kFall, kLift };

// The body pivots about the feet (the ground under the hips) and comes to rest lying down, gathering speed
// as it falls, with a small bounce. `direction` is 1 forward, -1 backward.
void DeathPose(const PoseInput& in, Pose& out, float direction) {
  float x = in.phase;
  float t = std::clamp((x - 0.1f) / 0.65f, 0.f, 1.f);
  float g = t * t;
  float bounce = 0.05f * Bump(x, 0.75f, 0.82f, 0.9f);
  float angle = direction * in.params[kFall] * (g - bounce);
  glm::quat body = Euler(angle, 0, 0);
  glm::vec3 up(0, in.hipHeight, 0);
  BonePose& hips = out.Set(C::Hips);
  hips.rotation = body;
  hips.position = body * up - up + glm::vec3(0, in.params[kLift] * g, 0);
  float buckle = Bump(x, 0, 0.2f, 0.6f);
  Rotate(out, C::ShinL, 25 * buckle, 0, 0);
  Rotate(out, C::ShinR, 25 * buckle, 0, 0);
  if (direction > 0) {
    // Reaching ahead to break the fall: the arms end up past the head.
    Rotate(out, C::ArmL, -160 * g, 0, -15 * g);
    Rotate(out, C::ArmR, -160 * g, 0, 15 * g);
    // The weapon stays in the reaching hand, lying ahead on the ground rather than standing up.
    if (!in.prop) Rotate(out, C::WeaponSocket, 70 * g, 0, 0);
    Rotate(out, C::Head, -25 * g, 0, 0);
    Rotate(out, C::Spine, -5 * g, 0, 0);
  } else {
    Rotate(out, C::ArmL, -20 * g, 0, -75 * g);
    Rotate(out, C::ArmR, -20 * g, 0, 75 * g);
    Rotate(out, C::Head, 20 * g, 0, 0);
    Rotate(out, C::Spine, 5 * g, 0, 0);
  }
}

void DeathForwardPose(const PoseInput& in, Pose& out) {
  DeathPose(in, out, 1);
}
void DeathBackwardPose(const PoseInput& in, Pose& out) {
  DeathPose(in, out, -1);
}

}  // namespace

void AddCombatPoses(std::vector<PoseKind>& kinds) {
  kinds.push_back({"aim", &AimPose, {{"raise", 85}, {"sway", 1}, {"cycles", 1}}});
  kinds.push_back({"fire", &FirePose, {{"kick", 1}, {"raise", 85}}});
  kinds.push_back({"reload", &ReloadPose, {{"raise", 60}, {"tilt", 35}}});
  kinds.push_back({"throw", &ThrowPose, {{"arc", 170}, {"step", 20}}});
  kinds.push_back({"deathForward", &DeathForwardPose, {{"fall", 90}, {"lift", 0.12f}}});
  kinds.push_back({"deathBackward", &DeathBackwardPose, {{"fall", 90}, {"lift", 0.12f}}});
}

}  // namespace tps
