#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/render/MeshShape.h"

namespace tps {

class GameObject;

/// What a built character looks like: material names for each part, its height, and what it holds.
struct HumanoidLook {
  std::string skin = "Skin";
  std::string hair = "Hair_Brown";
  std::string shirt = "Cloth_Blue";
  std::string pants = "Cloth_Black";
  std::string weapon = "Metal_Dark";
  MeshShape head = MeshShape::Sphere;
  float height = 1.8f;
  bool holdsWeapon = true;
};

/// Builds a character under `root` out of MeshRenderers, standing on root's origin and facing its +z:
///   Body (hips) / Torso, Head / HeadMesh + Hair, ArmL / ArmLMesh, ArmR / ArmRMesh + Weapon,
///   LegL / LegLMesh, LegR / LegRMesh.
/// Body, Head, ArmL/R and LegL/R are pivots (at the hips, neck, shoulders and hips) for animation; the
/// ...Mesh children carry the renderers, so heads and materials can be swapped by replacing or editing
/// them. An existing "Body" child is replaced.
void BuildHumanoid(GameObject& root, const HumanoidLook& look);

/// Sets the materials of a built character's parts to `look`'s (shape and height are kept).
void ApplyHumanoidLook(GameObject& root, const HumanoidLook& look);

/// A character body for scene files: builds itself with BuildHumanoid when it first wakes, unless its
/// object already has a Body (a copy of a built one).
class Humanoid : public Behaviour {
  TPS_TYPE(Humanoid)
 public:
  std::string skin = "Skin";
  std::string hair = "Hair_Brown";
  std::string shirt = "Cloth_Blue";
  std::string pants = "Cloth_Black";
  std::string weapon = "Metal_Dark";
  MeshShape head = MeshShape::Sphere;
  float height = 1.8f;
  bool holdsWeapon = true;

  HumanoidLook Look() const;
  void Awake() override;
  /// Builds the body again from the fields.
  void Rebuild();
  /// Puts the fields' materials on the built parts.
  void ApplyMaterials();
};

}  // namespace tps
