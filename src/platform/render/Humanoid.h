#pragma once
#include <span>
#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/render/MeshShape.h"
#include "platform/render/NamedEnum.h"
#include "platform/render/SkinnedMeshData.h"

namespace tps {

class GameObject;

/// How the hair is cut: a short crop, a buzz cut, a ridge down the middle, or long at the back.
enum class HairStyle { Short, Buzz, Mohawk, Long };
std::span<const std::string_view> EnumNames(HairStyle);
template <>
struct ValueTraits<HairStyle> : NamedEnumTraits<HairStyle> {};

/// What is worn on the head, over the hair.
enum class Headwear { None, Cap, Helmet, Beanie, Bandana, Beret, Goggles };
std::span<const std::string_view> EnumNames(Headwear);
template <>
struct ValueTraits<Headwear> : NamedEnumTraits<Headwear> {};

/// What is worn over the body: a skinned piece that moves with it.
enum class Outfit { None, Vest, Armour, Scarf, Backpack, Coat };
std::span<const std::string_view> EnumNames(Outfit);
template <>
struct ValueTraits<Outfit> : NamedEnumTraits<Outfit> {};

/// A head's look: its shape and skin, the hair and the headwear.
struct HeadLook {
  std::string skin = "Skin";
  std::string hair = "Hair_Brown";
  MeshShape shape = MeshShape::Sphere;
  HairStyle hairStyle = HairStyle::Short;
  Headwear headwear = Headwear::None;
  std::string headwearMaterial = "Cloth_Green";
};

/// What a built character looks like: material names for each part, its height, and what it holds and
/// wears.
struct HumanoidLook {
  std::string skin = "Skin";
  std::string hair = "Hair_Brown";
  std::string shirt = "Cloth_Blue";
  std::string pants = "Cloth_Black";
  std::string weapon = "Metal_Dark";
  MeshShape head = MeshShape::Sphere;
  float height = 1.8f;
  bool holdsWeapon = true;
  std::string trim = "Leather";
  HairStyle hairStyle = HairStyle::Short;
  Headwear headwear = Headwear::None;
  std::string headwearMaterial = "Cloth_Green";
  Outfit outfit = Outfit::None;
  std::string outfitMaterial = "Cloth_Khaki";
  /// Worn with the outfit piece (part of its mesh; nothing without one).
  Legwear legwear = Legwear::None;

  HeadLook Head() const { return {skin, hair, head, hairStyle, headwear, headwearMaterial}; }
};

/// Builds a character under `root`, standing on root's origin and facing its +z, arms hanging:
///   Body (hips) / Torso (the skinned body, SkinnedMeshRenderer), Outfit (one, when worn),
///   Head / HeadMesh, Hair, EyeL/R, BrowL/R, Nose, Mouth, EarL/R (+ the headwear's parts),
///   ArmL / ForearmL, ArmR / ForearmR / WeaponSocket / Weapon, LegL / ShinL, LegR / ShinR.
/// The bones sit at HumanoidJoints for the height and carry the skinned body; the head's parts are
/// plain MeshRenderers on the head bone, so heads and materials can be swapped by replacing or editing
/// them. An existing "Body" child is replaced.
void BuildHumanoid(GameObject& root, const HumanoidLook& look);

/// Adds a head's parts (the names above) under `head`, a head bone of a character `height` tall.
void BuildHumanHead(GameObject& head, const HeadLook& look, float height);
/// Adds an outfit piece named `name` under `parent` (anywhere inside the character: it follows the
/// bones), with `look`'s legwear, trousers and trim: the body shows the latter two while it is worn.
/// Null for Outfit::None.
GameObject* AddOutfit(GameObject& parent, const std::string& name, Outfit outfit, const HumanoidLook& look);

/// Sets the materials of a built character's parts to `look`'s (shapes and height are kept).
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
  std::string trim = "Leather";
  HairStyle hairStyle = HairStyle::Short;
  Headwear headwear = Headwear::None;
  std::string headwearMaterial = "Cloth_Green";
  Outfit outfit = Outfit::None;
  std::string outfitMaterial = "Cloth_Khaki";
  Legwear legwear = Legwear::None;
  /// Dressed by the scene's HumanoidTheme (trousers, trim, headwear, outfit) when it builds itself.
  bool themed = false;

  HumanoidLook Look() const;
  void SetLook(const HumanoidLook& look);
  void Awake() override;
  /// Builds the body again from the fields.
  void Rebuild();
  /// Puts the fields' materials on the built parts.
  void ApplyMaterials();
};

}  // namespace tps
