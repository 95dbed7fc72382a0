#pragma once

namespace tps {

class GameObject;
class Ragdoll;

/// Gives a part-built character (BuildHumanoid's Body, Head, ArmL/R, LegL/R) a ragdoll: a kinematic
/// Rigidbody on each part with a collider fitted to its mesh, ball joints at the neck, shoulders and
/// hips, and a Ragdoll on the character that switches them all. Parts that already have bodies (a copy
/// of a built character) are kept as they are.
class RagdollBuilder {
 public:
  /// Null when the character has no Body part.
  static Ragdoll* Build(GameObject& character, float totalMass = 70.f);
};

}  // namespace tps
