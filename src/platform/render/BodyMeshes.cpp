// The skinned body and the outfit pieces worn over it, lofted along the humanoid's joints. Sizes are for
// a 1.8 m character and scale with the height.
#include <array>
#include <vector>

#include "platform/render/MeshLoft.h"
#include "platform/render/SkinnedMeshData.h"

namespace tps {
namespace {

using B = SkinBone;
using R = SkinRegion;

// SkinBoneName indexes this by the enum's value, so the order has to follow SkinBone. A name left
// out would not stop the build: the last slots would just hold empty views.
constexpr std::array<std::string_view, kSkinBoneCount> kBoneNames = {
    "Body", "Head", "ArmL", "ForearmL", "ArmR", "ForearmR", "LegL", "ShinL", "LegR", "ShinR"};
constexpr std::array<std::string_view, 6> kShapeNames = {"body",  "vest",     "armour",
                                                         "scarf", "backpack", "coat"};
constexpr std::array<std::string_view, 6> kLegwearNames = {"none",    "kneePads",  "cargo",
                                                           "stripes", "highBoots", "shinGuards"};

// The side direction for each loft in this namespace, as no call passes its own. It runs across
// the character, so rx is a half width.
const glm::vec3 kSide(1.f, 0.f, 0.f);

// In these four helpers and the builders below, side is -1 for left and 1 for right. The same
// number multiplies x, so left lies at negative x, as in HumanoidJoints::Offset.
B Arm(int side) {
  return side < 0 ? B::ArmL : B::ArmR;
}
B Forearm(int side) {
  return side < 0 ? B::ForearmL : B::ForearmR;
}
B Leg(int side) {
  return side < 0 ? B::LegL : B::LegR;
}
B Shin(int side) {
  return side < 0 ? B::ShinL : B::ShinR;
}

// Rings given for 1.8 m, scaled to the character.
struct Lofter {
  // Pieces are lofted one after another into this one mesh. The caller owns it and must keep it
  // alive as long as the Lofter.
  SkinnedMeshData& mesh;
  float s;
  // Takes the rings by value, so scaling them in place leaves the caller's list alone. Only
  // lengths scale; weights, shades and segment counts stay. At a height of 0.9 m s is 0.5, and a
  // ring at 1.5 with half width 0.168 moves to 0.75 with 0.084.
  void operator()(std::vector<LoftRing> rings, int segments, bool capStart, bool capEnd,
                  glm::vec3 side = kSide) const {
    for (LoftRing& r : rings) {
      r.centre *= s;
      r.rx *= s;
      r.rz *= s;
    }
    Loft(mesh, rings, segments, side, capStart, capEnd);
  }
};

// The torso's outline, bottom to top: height, half width, half depth, forward shift, region, shade.
struct TorsoRing {
  float y, rx, rz, z;
  R region;
  float shade;
};
// TorsoShell copies rings from this table, so moving or adding one also reshapes the vest, the
// armour and the coat. Keep the heights rising, since rings are lofted in table order.
constexpr TorsoRing kTorso[] = {
    {0.80f, 0.13f, 0.095f, 0.f, R::Pants, 0.65f},     {0.88f, 0.158f, 0.113f, -0.01f, R::Pants, 0.85f},
    {0.97f, 0.165f, 0.115f, 0.f, R::Pants, 1.f},      {1.f, 0.163f, 0.114f, 0.f, R::Trim, 1.f},
    {1.04f, 0.159f, 0.111f, 0.f, R::Trim, 1.f},       {1.06f, 0.156f, 0.108f, 0.f, R::Material, 0.9f},
    {1.16f, 0.15f, 0.105f, 0.f, R::Material, 1.f},    {1.3f, 0.168f, 0.118f, 0.01f, R::Material, 1.f},
    {1.42f, 0.178f, 0.12f, 0.005f, R::Material, 1.f}, {1.5f, 0.168f, 0.108f, 0.f, R::Material, 1.f},
    {1.555f, 0.1f, 0.082f, 0.f, R::Material, 0.9f},
};

void Torso(const Lofter& loft) {
  std::vector<LoftRing> rings;
  for (const TorsoRing& t : kTorso)
    rings.push_back({{0, t.y, t.z}, t.rx, t.rz, B::Hips, B::Hips, 1, t.region, t.shade});
  // The neck starts at the head joint, 0.95 + 0.63 = 1.58, and is shared half and half between
  // head and hips there. The two rings above follow the head alone, so a turning head bends the
  // neck instead of tearing it.
  rings.push_back({{0, 1.58f, 0}, 0.058f, 0.058f, B::Head, B::Hips, 0.5f, R::Skin, 0.9f});
  rings.push_back({{0, 1.65f, 0.005f}, 0.054f, 0.054f, B::Head, B::Hips, 1, R::Skin, 0.75f});
  rings.push_back({{0, 1.7f, 0.01f}, 0.045f, 0.045f, B::Head, B::Hips, 1, R::Skin, 0.8f});
  loft(rings, 12, true, true);
}

void ArmAndHand(const Lofter& loft, int side) {
  // The same 0.215 as the arm joint's x offset, so the arm turns about its own centre line. Change
  // both together.
  const float x = 0.215f * static_cast<float>(side);
  const B arm = Arm(side), fore = Forearm(side);
  // Rings run from shoulder to fingertips. The first bone's weight climbs 0.5, 0.85, 1 below the
  // shoulder to spread the bend. The elbow ring at 1.22 sits on the forearm joint (0.95 + 0.54 -
  // 0.27) and is split evenly between both arm bones.
  loft({{{x, 1.535f, 0}, 0.058f, 0.058f, arm, B::Hips, 0.5f, R::Material, 1.f},
        {{x, 1.49f, 0}, 0.062f, 0.06f, arm, B::Hips, 0.85f, R::Material, 0.95f},
        {{x, 1.37f, 0}, 0.055f, 0.053f, arm, B::Hips, 1, R::Material, 0.85f},
        {{x, 1.26f, 0}, 0.048f, 0.047f, arm, B::Hips, 1, R::Material, 1.f},
        {{x, 1.22f, 0}, 0.046f, 0.046f, fore, arm, 0.5f, R::Material, 1.f},
        {{x, 1.12f, 0.005f}, 0.047f, 0.046f, fore, arm, 1, R::Material, 1.f},
        {{x, 1.02f, 0}, 0.038f, 0.035f, fore, arm, 1, R::Trim, 1.f},
        {{x, 0.985f, 0}, 0.03f, 0.03f, fore, arm, 1, R::Skin, 1.f},
        {{x, 0.94f, 0.005f}, 0.02f, 0.043f, fore, arm, 1, R::Skin, 1.f},
        {{x, 0.885f, 0.01f}, 0.018f, 0.04f, fore, arm, 1, R::Skin, 1.f},
        {{x, 0.845f, 0.01f}, 0.014f, 0.03f, fore, arm, 1, R::Skin, 0.9f}},
       8, true, true);
  // The thumb, along the front of the hand.
  const float tx = x - 0.012f * static_cast<float>(side);
  // The thumb is set 12 mm towards the body: on the right arm x is 0.215 and tx 0.203. Its upper
  // end stays open against the hand and only the tip is capped.
  loft({{{tx, 0.955f, 0.03f}, 0.013f, 0.013f, fore, arm, 1, R::Skin, 1.f},
        {{tx, 0.915f, 0.055f}, 0.011f, 0.011f, fore, arm, 1, R::Skin, 1.f}},
       6, false, true);
}

// The hip and knee follow the joints: 0.095 is the leg joint's x offset, and the evenly split ring
// at 0.48 is the knee (0.95 - 0.04 - 0.43). The leg's top is left open where it overlaps the
// torso's trouser rings. kLegOutline repeats some of these numbers by hand, so a change here has
// to be carried over there.
void LegAndFoot(const Lofter& loft, int side) {
  const float x = 0.095f * static_cast<float>(side);
  const B leg = Leg(side), shin = Shin(side);
  loft({{{x, 0.96f, 0}, 0.085f, 0.09f, leg, B::Hips, 0.5f, R::Pants, 1.f},
        {{x, 0.87f, 0}, 0.086f, 0.089f, leg, B::Hips, 0.9f, R::Pants, 0.8f},
        {{x, 0.7f, 0.005f}, 0.072f, 0.075f, leg, B::Hips, 1, R::Pants, 1.f},
        {{x, 0.53f, 0.005f}, 0.06f, 0.062f, leg, B::Hips, 1, R::Pants, 1.f},
        {{x, 0.48f, 0.008f}, 0.058f, 0.061f, shin, leg, 0.5f, R::Pants, 1.f},
        {{x, 0.38f, -0.005f}, 0.06f, 0.064f, shin, leg, 1, R::Pants, 1.f},
        {{x, 0.27f, 0}, 0.052f, 0.056f, shin, leg, 1, R::Trim, 1.f},
        {{x, 0.14f, 0}, 0.048f, 0.052f, shin, leg, 1, R::Trim, 1.f},
        {{x, 0.07f, 0}, 0.05f, 0.058f, shin, leg, 1, R::Trim, 1.f}},
       8, false, true);
  // The boot's foot, heel to toe.
  loft({{{x, 0.05f, -0.06f}, 0.046f, 0.042f, shin, leg, 1, R::Trim, 0.9f},
        {{x, 0.05f, 0.f}, 0.05f, 0.046f, shin, leg, 1, R::Trim, 1.f},
        {{x, 0.042f, 0.09f}, 0.05f, 0.037f, shin, leg, 1, R::Trim, 1.f},
        {{x, 0.035f, 0.15f}, 0.044f, 0.03f, shin, leg, 1, R::Trim, 1.f}},
       8, true, true);
}

// A shell over the torso between two heights, `grow` times its size plus `gap` metres.
void TorsoShell(const Lofter& loft, float from, float to, float grow, float gap, R region) {
  // Both bounds are inclusive and no ring is made up at the ends: 1.05 to 1.5 starts at the 1.06
  // ring. The table's region and shade are replaced, while its forward shift is kept. For the
  // armour's belt the ring at 1.04 becomes 0.159 * 1.1 + 0.018 = 0.193 wide on each side.
  std::vector<LoftRing> rings;
  for (const TorsoRing& t : kTorso)
    if (t.y >= from && t.y <= to)
      rings.push_back(
          {{0, t.y, t.z}, t.rx * grow + gap, t.rz * grow + gap, B::Hips, B::Hips, 1, region, 1.f});
  loft(rings, 12, false, false);
}

void Vest(const Lofter& loft) {
  TorsoShell(loft, 1.0f, 1.5f, 1.08f, 0.012f, R::Material);
  loft({{{0, 1.5f, 0}, 0.195f, 0.13f, B::Hips, B::Hips, 1, R::Material, 1.f},
        {{0, 1.54f, 0}, 0.13f, 0.1f, B::Hips, B::Hips, 1, R::Material, 0.85f}},
       12, false, false);
}

void Armour(const Lofter& loft) {
  TorsoShell(loft, 1.05f, 1.5f, 1.14f, 0.02f, R::Material);
  loft({{{0, 1.5f, 0}, 0.21f, 0.145f, B::Hips, B::Hips, 1, R::Material, 1.f},
        {{0, 1.56f, 0}, 0.14f, 0.115f, B::Hips, B::Hips, 1, R::Trim, 0.85f},
        {{0, 1.6f, 0}, 0.1f, 0.095f, B::Hips, B::Hips, 1, R::Trim, 0.85f}},
       12, false, false);
  // Belt of pouches and a shoulder pad on each arm.
  TorsoShell(loft, 0.96f, 1.06f, 1.1f, 0.018f, R::Trim);
  for (int side = -1; side <= 1; side += 2) {
    const float x = 0.22f * static_cast<float>(side);
    // The pad's top is half tied to the hips so that it stays near the neck, while its lower rim
    // moves fully with the arm. The rim is open because the arm passes through it.
    loft({{{x, 1.6f, 0}, 0.06f, 0.06f, Arm(side), B::Hips, 0.5f, R::Material, 1.f},
          {{x, 1.52f, 0}, 0.09f, 0.085f, Arm(side), B::Hips, 0.7f, R::Material, 1.f},
          {{x, 1.4f, 0}, 0.078f, 0.075f, Arm(side), B::Hips, 1, R::Material, 0.8f}},
         8, true, false);
  }
}

void Scarf(const Lofter& loft) {
  // The bones swap places between the rings. The middle one gives the hips 0.7, so the head's
  // share goes 0, 0.3, 0.6 from bottom to top and the wrap twists gradually when the head turns.
  loft({{{0, 1.515f, 0}, 0.13f, 0.105f, B::Hips, B::Hips, 1, R::Material, 0.85f},
        {{0, 1.56f, 0.005f}, 0.11f, 0.1f, B::Hips, B::Head, 0.7f, R::Material, 1.f},
        {{0, 1.61f, 0.01f}, 0.08f, 0.08f, B::Head, B::Hips, 0.6f, R::Material, 1.f}},
       10, false, false);
  // The loose end, down the chest on the left.
  loft({{{-0.06f, 1.54f, 0.1f}, 0.04f, 0.014f, B::Hips, B::Hips, 1, R::Material, 1.f},
        {{-0.07f, 1.4f, 0.13f}, 0.045f, 0.012f, B::Hips, B::Hips, 1, R::Material, 1.f},
        {{-0.075f, 1.3f, 0.135f}, 0.045f, 0.012f, B::Hips, B::Hips, 1, R::Trim, 1.f}},
       6, false, true);
}

// Tied to the hips alone, so it stays rigid on the back. Its front at -0.19 + 0.075 = -0.115 meets
// the torso's back at 1.42, which is 0.005 - 0.12 = -0.115. Making it deeper means moving it back
// as well.
void Backpack(const Lofter& loft) {
  loft({{{0, 1.1f, -0.17f}, 0.13f, 0.06f, B::Hips, B::Hips, 1, R::Material, 0.8f},
        {{0, 1.18f, -0.19f}, 0.145f, 0.075f, B::Hips, B::Hips, 1, R::Material, 1.f},
        {{0, 1.4f, -0.19f}, 0.145f, 0.075f, B::Hips, B::Hips, 1, R::Trim, 1.f},
        {{0, 1.46f, -0.17f}, 0.12f, 0.055f, B::Hips, B::Hips, 1, R::Material, 1.f}},
       8, true, true);
}

void Coat(const Lofter& loft) {
  TorsoShell(loft, 1.06f, 1.5f, 1.06f, 0.01f, R::Material);
  // The skirt flares over the hips and follows the thighs a little.
  loft({{{0, 1.08f, 0}, 0.175f, 0.125f, B::Hips, B::Hips, 1, R::Material, 1.f},
        {{0, 0.94f, 0}, 0.19f, 0.14f, B::Hips, B::Hips, 1, R::Material, 1.f},
        {{0, 0.74f, -0.01f}, 0.205f, 0.15f, B::Hips, B::Hips, 1, R::Material, 0.85f}},
       12, false, false);
  // The collar takes over at the shell's last ring and leans back 2 cm as it rises. At 0.1 wide it
  // stands clear of the neck, which can turn inside it.
  loft({{{0, 1.5f, 0}, 0.185f, 0.125f, B::Hips, B::Hips, 1, R::Material, 1.f},
        {{0, 1.56f, -0.01f}, 0.12f, 0.1f, B::Hips, B::Hips, 1, R::Material, 0.8f},
        {{0, 1.62f, -0.02f}, 0.1f, 0.09f, B::Hips, B::Hips, 1, R::Material, 0.9f}},
       12, false, false);
}

// The leg's outline as LegAndFoot lofts it, top to bottom: height, half width, forward shift, and the
// share of the shin (the rest follows the thigh).
struct LegRing {
  float y, rx, z, shin;
};
// Only the stripes read this. The shares go from 0 through 0.5 at the knee to 1, matching the leg
// beneath, so a stripe bends where the trousers do.
constexpr LegRing kLegOutline[] = {{0.93f, 0.086f, 0.f, 0.f},     {0.87f, 0.086f, 0.f, 0.f},
                                   {0.7f, 0.072f, 0.005f, 0.f},   {0.53f, 0.06f, 0.005f, 0.f},
                                   {0.48f, 0.058f, 0.008f, 0.5f}, {0.38f, 0.06f, -0.005f, 1.f},
                                   {0.28f, 0.053f, 0.f, 1.f}};

// A share of 0.2 gives the shin 0.2 and leaves the thigh 0.8. A share of 0 has to switch the first
// bone to the thigh at full weight, since the weight belongs to the first bone.
LoftRing OnLeg(int side, glm::vec3 at, float rx, float rz, float shin, R region, float shade = 1.f) {
  return {at, rx, rz, shin > 0 ? Shin(side) : Leg(side), Leg(side), shin > 0 ? shin : 1.f, region, shade};
}

// Adds the same piece to both legs, mirrored through sx. It is laid over the leg's surface and
// does not replace any of it, so sizes here must exceed those in LegAndFoot to show.
void LegwearParts(const Lofter& loft, Legwear wear) {
  for (int side = -1; side <= 1; side += 2) {
    const float sx = static_cast<float>(side), x = 0.095f * sx;
    switch (wear) {
      case Legwear::None:
        return;
      // The rings straddle the knee joint at 0.48, with the shin's share rising 0.2, 0.5, 0.9. At
      // the middle the cap reaches 0.045 + 0.042 = 0.087 forward, against 0.069 for the knee
      // itself.
      case Legwear::KneePads:
        // A cap before the knee, proud of the trousers, bending with it.
        loft({OnLeg(side, {x, 0.555f, 0.035f}, 0.05f, 0.032f, 0.2f, R::Material, 0.85f),
              OnLeg(side, {x, 0.49f, 0.045f}, 0.062f, 0.042f, 0.5f, R::Material),
              OnLeg(side, {x, 0.42f, 0.035f}, 0.052f, 0.034f, 0.9f, R::Material, 0.9f)},
             8, true, true);
        break;
      // Multiplying the offset by sx pushes the pocket outwards on either leg: the left one's top
      // is centred at -0.095 - 0.066 = -0.161. A shin share of 0 keeps it on the thigh when the
      // knee bends.
      case Legwear::Cargo:
        // A pocket on the outside of each thigh.
        loft({OnLeg(side, {x + 0.066f * sx, 0.8f, 0.01f}, 0.022f, 0.05f, 0, R::Pants, 0.9f),
              OnLeg(side, {x + 0.062f * sx, 0.72f, 0.012f}, 0.026f, 0.056f, 0, R::Pants),
              OnLeg(side, {x + 0.054f * sx, 0.62f, 0.012f}, 0.022f, 0.05f, 0, R::Pants, 0.85f)},
             6, true, true);
        break;
      case Legwear::Stripes: {
        // Down the outer seam from the hip to the boot.
        std::vector<LoftRing> rings;
        // Each ring's centre is sunk 4 mm into the leg's surface. With a half width of 9 mm, 5 mm
        // stand out and the inner side stays hidden, so the strip leaves no gap.
        for (const LegRing& r : kLegOutline)
          rings.push_back(OnLeg(side, {x + (r.rx - 0.004f) * sx, r.y, r.z}, 0.009f, 0.016f, r.shin, R::Trim));
        loft(rings, 6, false, false);
        break;
      }
      // These rings run upwards, so the cap flag for the end closes the cuff around the leg. The
      // boot stops at 0.41, below the knee, and can therefore follow the shin alone.
      case Legwear::HighBoots:
        // The boot's leg up the calf to a turned-down cuff under the knee.
        loft({OnLeg(side, {x, 0.08f, 0.f}, 0.058f, 0.066f, 1, R::Trim),
              OnLeg(side, {x, 0.16f, 0.f}, 0.056f, 0.062f, 1, R::Trim),
              OnLeg(side, {x, 0.3f, -0.004f}, 0.062f, 0.068f, 1, R::Trim),
              OnLeg(side, {x, 0.38f, -0.005f}, 0.07f, 0.075f, 1, R::Trim, 0.85f),
              OnLeg(side, {x, 0.41f, -0.005f}, 0.066f, 0.07f, 1, R::Trim, 0.8f)},
             8, false, true);
        break;
      // Only the top ring, close to the knee, gives the thigh a share (0.4); the rest is rigid on
      // the shin.
      case Legwear::ShinGuards:
        // A plate down the front of each shin, from the knee to the boot's top.
        loft({OnLeg(side, {x, 0.47f, 0.042f}, 0.045f, 0.03f, 0.6f, R::Material, 0.9f),
              OnLeg(side, {x, 0.4f, 0.048f}, 0.05f, 0.034f, 1, R::Material),
              OnLeg(side, {x, 0.2f, 0.042f}, 0.044f, 0.03f, 1, R::Material, 0.9f)},
             6, true, true);
        break;
    }
  }
}

}  // namespace

// The unnamed parameter only selects the overload. The span points at a static table, so callers
// may keep it.
std::span<const std::string_view> EnumNames(Legwear) {
  return kLegwearNames;
}

// The index is not checked, so bone must be one of the real bones and not a count or a cast
// number.
std::string_view SkinBoneName(SkinBone bone) {
  return kBoneNames[static_cast<size_t>(bone)];
}

// The hips are the root and come back as their own parent. A walk up the chain has to stop at
// Hips, as Position does, or it never ends.
SkinBone SkinBoneParent(SkinBone bone) {
  switch (bone) {
    case B::ForearmL:
      return B::ArmL;
    case B::ForearmR:
      return B::ArmR;
    case B::ShinL:
      return B::LegL;
    case B::ShinR:
      return B::LegR;
    default:
      return B::Hips;
  }
}

// Each offset is from the parent joint, and the hips' is from the ground. The mesh builders above
// write the same joints as absolute heights, so moving one here means moving its rings too.
glm::vec3 HumanoidJoints::Offset(SkinBone bone, float height) {
  const float s = height / 1.8f;
  switch (bone) {
    case B::Hips:
      return glm::vec3(0.f, 0.95f, 0.f) * s;
    case B::Head:
      return glm::vec3(0.f, 0.63f, 0.f) * s;
    case B::ArmL:
      return glm::vec3(-0.215f, 0.54f, 0.f) * s;
    case B::ArmR:
      return glm::vec3(0.215f, 0.54f, 0.f) * s;
    case B::ForearmL:
    case B::ForearmR:
      return glm::vec3(0.f, -0.27f, 0.f) * s;
    case B::LegL:
      return glm::vec3(-0.095f, -0.04f, 0.f) * s;
    case B::LegR:
      return glm::vec3(0.095f, -0.04f, 0.f) * s;
    case B::ShinL:
    case B::ShinR:
      return glm::vec3(0.f, -0.43f, 0.f) * s;
  }
  return glm::vec3(0.f);
}

// Adds up the offsets to the root with no rotation, which gives the joint in the rest pose. For
// ForearmR at 1.8 m: -0.27 + 0.54 + 0.95 puts the elbow at (0.215, 1.22, 0). For the hips the loop
// does not run.
glm::vec3 HumanoidJoints::Position(SkinBone bone, float height) {
  glm::vec3 at = Offset(bone, height);
  for (SkinBone b = bone; b != B::Hips;) {
    b = SkinBoneParent(b);
    at += Offset(b, height);
  }
  return at;
}

// Measured from a forearm joint at 1.22 this lands at 0.92, between the hand's rings at 0.94 and
// 0.885.
glm::vec3 HumanoidJoints::WeaponGrip(float height) {
  return glm::vec3(0.f, -0.3f, 0.025f) * (height / 1.8f);
}

std::span<const std::string_view> EnumNames(SkinnedShape) {
  return kShapeNames;
}

// Height must be positive, because zero would collapse each ring into the origin. An outfit shape
// holds only the garment, with no body beneath it.
SkinnedMeshData SkinnedMeshData::Make(SkinnedShape shape, float height, Legwear legwear) {
  SkinnedMeshData mesh;
  const Lofter loft{mesh, height / 1.8f};
  switch (shape) {
    case SkinnedShape::Body:
      Torso(loft);
      for (int side = -1; side <= 1; side += 2) {
        ArmAndHand(loft, side);
        LegAndFoot(loft, side);
      }
      break;
    case SkinnedShape::Vest:
      Vest(loft);
      break;
    case SkinnedShape::Armour:
      Armour(loft);
      break;
    case SkinnedShape::Scarf:
      Scarf(loft);
      break;
    case SkinnedShape::Backpack:
      Backpack(loft);
      break;
    case SkinnedShape::Coat:
      Coat(loft);
      break;
  }
  // Outside the switch, so legwear goes with any shape: a vest with knee pads comes back as one
  // mesh.
  LegwearParts(loft, legwear);
  return mesh;
}

}  // namespace tps
