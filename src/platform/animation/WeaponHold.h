#pragma once
// Both hands on a held weapon: the right hand on the grip at a point before the chest, the left on the
// fore-grip further along the barrel, each arm bent to reach its hand's point (two-bone reach), and the
// weapon socket turned back against the right arm so the weapon points ahead whatever the arm does.
//
// Points are in the hips' space for a character whose hips stand `hipHeight` up, with the proportions
// of the part-built humanoid (shoulders 0.54 above the hips and 0.215 out, upper arm 0.27, forearm to
// the grip 0.3, for hips at 0.95).
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/animation/Pose.h"

namespace tps::weaponhold {

/// Where the hands go: the grip (right hand) and how far ahead of it the left hand holds.
struct Hold {
  glm::vec3 grip{0.1f, 0.45f, 0.3f};  // for hips at 0.95: from the hips, metres
  float foreReach = 0.17f;            // along the weapon
  float pitch = 0.f;                  // degrees the muzzle tips up
  float yaw = 0.f;                    // degrees the weapon turns right
};

/// Sets ArmR, ForearmR, ArmL, ForearmL and (unless `prop`) WeaponSocket for `hold`.
void Apply(const Hold& hold, float hipHeight, bool prop, Pose& out);

/// `carry` of the way (0..1) from the pose's free arms in `out` to both hands on a weapon held before
/// the body, the grip at `grip` (for hips at 0.95) and the muzzle tipped down by `pitch` degrees.
void Carry(float carry, const glm::vec3& grip, float pitch, float hipHeight, bool prop, Pose& out);

/// Turns the weapon socket so the weapon hangs from the right hand, muzzle down and a little ahead,
/// whatever the arm in `out` does (free-armed moves: dances); nothing for a prop.
void HangDown(bool prop, Pose& out);

/// The rotation of an upper arm (from hanging) and the bend of its forearm (degrees about x, negative
/// forward) that put the hand `lower` from the elbow at `target`, from a shoulder at `shoulder`, with
/// the elbow down; a target out of reach is reached for in its direction.
void Reach(const glm::vec3& shoulder, const glm::vec3& target, float upper, float lower, float elbowOut,
           glm::quat& arm, float& bend);

}  // namespace tps::weaponhold
