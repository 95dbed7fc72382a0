#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/NamedEnum.h"

namespace tps {

/// The bones a skinned character mesh follows, in palette order, with the names of the objects that are
/// those bones (the part-built humanoid's: "Body" is the hips).
enum class SkinBone : uint8_t { Hips, Head, ArmL, ForearmL, ArmR, ForearmR, LegL, ShinL, LegR, ShinR };
inline constexpr int kSkinBoneCount = 10;
std::string_view SkinBoneName(SkinBone bone);
/// The bone a missing one falls back to (a forearm to its arm, an arm to the hips); Hips for Hips.
SkinBone SkinBoneParent(SkinBone bone);

/// Where each bone's joint sits on a standing character of `height` metres with its feet at the origin
/// (facing +z, +x its right), arms hanging: the rest pose the meshes are made in and the part-built
/// humanoid's bones are placed at. Offsets are from the parent bone's joint.
struct HumanoidJoints {
  static glm::vec3 Offset(SkinBone bone, float height);
  /// The joint in the character's space (the sum of the offsets up the chain).
  static glm::vec3 Position(SkinBone bone, float height);
  /// The held weapon's grip, from the right forearm's joint.
  static glm::vec3 WeaponGrip(float height);
};

/// The skinned meshes there are: a whole body, and outfit pieces worn over it (each follows the same
/// bones, so it moves with the body whatever object it hangs under).
enum class SkinnedShape { Body, Vest, Armour, Scarf, Backpack, Coat };
std::span<const std::string_view> EnumNames(SkinnedShape);
template <>
struct ValueTraits<SkinnedShape> : NamedEnumTraits<SkinnedShape> {};

/// What an outfit piece adds over the legs, as part of its own mesh: pads over the knees, pockets on
/// the thighs, a stripe down each outer seam (in the trim's colour), boots up the calf, or guards down
/// the shins.
enum class Legwear { None, KneePads, Cargo, Stripes, HighBoots, ShinGuards };
std::span<const std::string_view> EnumNames(Legwear);
template <>
struct ValueTraits<Legwear> : NamedEnumTraits<Legwear> {};

/// What a vertex's colour is: the renderer's material (a body's shirt, an outfit's cloth), skin, the
/// trousers, or the trim (boots, gloves, belt, straps).
enum class SkinRegion : uint8_t { Material = 0, Skin = 1, Pants = 2, Trim = 3 };

/// A skinned mesh in the rest pose: each vertex follows up to two bones (`weight` of the first), takes
/// the colour of its region and is darkened by `shade` where the body hides it from the sky (armpits,
/// the crotch, under the chin: baked contact shade).
struct SkinnedMeshData {
  struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec4 skin;  // first bone, second bone, weight of the first, region
    float shade = 1.f;
  };
  std::vector<Vertex> vertices;
  std::vector<uint16_t> indices;

  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
  /// The shape for a character of `height` metres, with `legwear` over the legs.
  static SkinnedMeshData Make(SkinnedShape shape, float height, Legwear legwear = Legwear::None);
};

}  // namespace tps
