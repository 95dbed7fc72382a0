// The skinned character meshes and the bone palette that bends them: made in the rest pose the
// part-built humanoid stands in, so every vertex follows the bone it belongs to when the bones move.
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/render/Humanoid.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/SkinnedMeshData.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace tps {
namespace {

glm::vec3 Skinned(const SkinnedMeshData::Vertex& v, const SkinnedMeshRenderer::Palette& palette) {
  const glm::mat4 m =
      palette[static_cast<int>(v.skin.x)] * v.skin.z + palette[static_cast<int>(v.skin.y)] * (1.f - v.skin.z);
  return glm::vec3(m * glm::vec4(v.position, 1.f));
}

class SkinnedMeshTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
  }
  World world_;
};

TEST_F(SkinnedMeshTest, EveryShapeIsClosedCheapAndFollowsRealBones) {
  std::vector<std::pair<SkinnedShape, Legwear>> shapes;
  for (SkinnedShape shape : {SkinnedShape::Body, SkinnedShape::Vest, SkinnedShape::Armour,
                             SkinnedShape::Scarf, SkinnedShape::Backpack, SkinnedShape::Coat})
    shapes.emplace_back(shape, Legwear::None);
  // The heaviest outfit piece with each legwear.
  for (Legwear legwear :
       {Legwear::KneePads, Legwear::Cargo, Legwear::Stripes, Legwear::HighBoots, Legwear::ShinGuards})
    shapes.emplace_back(SkinnedShape::Armour, legwear);
  for (const auto& [shape, legwear] : shapes) {
    const SkinnedMeshData mesh = SkinnedMeshData::Make(shape, 1.8f, legwear);
    SCOPED_TRACE(std::string(EnumName(shape)) + " with " + std::string(EnumName(legwear)));
    ASSERT_GT(mesh.TriangleCount(), 20);
    // The frame budget: a character (body and outfit) stays well inside two thousand triangles.
    EXPECT_LT(mesh.TriangleCount(), shape == SkinnedShape::Body ? 1400 : 600);
    glm::vec3 low(1e9f), high(-1e9f);
    for (const auto& v : mesh.vertices) {
      EXPECT_LT(v.skin.x, kSkinBoneCount);
      EXPECT_LT(v.skin.y, kSkinBoneCount);
      EXPECT_GE(v.skin.z, 0.f);
      EXPECT_LE(v.skin.z, 1.f);
      EXPECT_NEAR(glm::length(v.normal), 1.f, 1e-3f);
      low = glm::min(low, v.position);
      high = glm::max(high, v.position);
    }
    EXPECT_GE(low.y, -0.01f) << "nothing below the feet";
    EXPECT_LT(high.y, 1.8f) << "nothing above the head's top";
    // Wound outward: each face's normal agrees with its vertices' smoothed normals.
    int inward = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      const auto& a = mesh.vertices[mesh.indices[i]];
      const auto& b = mesh.vertices[mesh.indices[i + 1]];
      const auto& c = mesh.vertices[mesh.indices[i + 2]];
      const glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
      if (glm::dot(n, a.normal + b.normal + c.normal) < 0) ++inward;
    }
    EXPECT_EQ(inward, 0);
  }
  // A taller character is the same mesh, scaled.
  const SkinnedMeshData tall = SkinnedMeshData::Make(SkinnedShape::Body, 2.f);
  const SkinnedMeshData base = SkinnedMeshData::Make(SkinnedShape::Body, 1.8f);
  ASSERT_EQ(tall.vertices.size(), base.vertices.size());
  EXPECT_NEAR(tall.vertices[5].position.y, base.vertices[5].position.y * 2.f / 1.8f, 1e-4f);
}

TEST_F(SkinnedMeshTest, TheMeshMovesWithTheBonesAndAMissingBoneFollowsItsParent) {
  GameObject* soldier = world_.CreateGameObject("Soldier");
  soldier->transform.localPosition = {3.f, 0.f, 2.f};
  BuildHumanoid(*soldier, HumanoidLook{});
  auto* skin = soldier->Find("Body/Torso")->GetComponent<SkinnedMeshRenderer>();
  ASSERT_NE(skin, nullptr);
  const SkinnedMeshData mesh = SkinnedMeshData::Make(SkinnedShape::Body, skin->height);
  SkinnedMeshRenderer::Palette palette;
  ASSERT_TRUE(skin->BonePalette(palette));
  // At rest every vertex is where the mesh has it, moved with the character.
  for (size_t i = 0; i < mesh.vertices.size(); i += 37)
    EXPECT_LT(
        glm::distance(Skinned(mesh.vertices[i], palette), mesh.vertices[i].position + glm::vec3(3, 0, 2)),
        1e-4f);

  // The right forearm raised level: the right hand (the lowest vertex right of the hips that follows only
  // the forearm) comes up to the elbow's height, in front of it.
  size_t hand = mesh.vertices.size();
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    const auto& v = mesh.vertices[i];
    if (static_cast<SkinBone>(v.skin.x) == SkinBone::ForearmR && v.skin.z == 1.f &&
        (hand == mesh.vertices.size() || v.position.y < mesh.vertices[hand].position.y))
      hand = i;
  }
  ASSERT_LT(hand, mesh.vertices.size());
  GameObject* forearm = soldier->Find("Body/ArmR/ForearmR");
  forearm->transform.localRotation = glm::angleAxis(glm::radians(-90.f), glm::vec3(1, 0, 0));
  ASSERT_TRUE(skin->BonePalette(palette));
  const glm::vec3 moved = Skinned(mesh.vertices[hand], palette);
  const glm::vec3 elbow = forearm->transform.Position();
  EXPECT_NEAR(moved.y, elbow.y, 0.05f);
  EXPECT_GT(moved.z, elbow.z + 0.25f);

  // Without its forearm the hand follows the upper arm, staying at rest.
  world_.DestroyImmediate(forearm);
  ASSERT_TRUE(skin->BonePalette(palette));
  EXPECT_LT(
      glm::distance(Skinned(mesh.vertices[hand], palette), mesh.vertices[hand].position + glm::vec3(3, 0, 2)),
      1e-4f);
}

TEST_F(SkinnedMeshTest, LegwearHangsOnTheLegsAndTheBodyWearsTheOutfitsTrousersAndTrim) {
  const SkinnedMeshData plain = SkinnedMeshData::Make(SkinnedShape::Vest, 1.8f);
  for (Legwear legwear :
       {Legwear::KneePads, Legwear::Cargo, Legwear::Stripes, Legwear::HighBoots, Legwear::ShinGuards}) {
    SCOPED_TRACE(std::string(EnumName(legwear)));
    const SkinnedMeshData worn = SkinnedMeshData::Make(SkinnedShape::Vest, 1.8f, legwear);
    ASSERT_GT(worn.vertices.size(), plain.vertices.size());
    // What the legwear adds bends with the legs, on both sides, below the hips.
    int left = 0, right = 0;
    for (size_t i = plain.vertices.size(); i < worn.vertices.size(); ++i) {
      const auto& v = worn.vertices[i];
      const auto bone = static_cast<SkinBone>(v.skin.x);
      EXPECT_TRUE(bone == SkinBone::LegL || bone == SkinBone::ShinL || bone == SkinBone::LegR ||
                  bone == SkinBone::ShinR);
      EXPECT_LT(v.position.y, 0.97f);
      (v.position.x < 0 ? left : right) += 1;
    }
    EXPECT_EQ(left, right);
  }

  // Two soldiers in the same trousers; each one's outfit piece dresses its own legs and boots only,
  // and only while it is worn.
  HumanoidLook look;
  look.outfit = Outfit::Vest;
  look.legwear = Legwear::KneePads;
  GameObject* a = world_.CreateGameObject("A");
  GameObject* b = world_.CreateGameObject("B");
  BuildHumanoid(*a, look);
  BuildHumanoid(*b, look);
  auto* outfit = a->Find("Body/Outfit")->GetComponent<SkinnedMeshRenderer>();
  EXPECT_EQ(outfit->legwear, Legwear::KneePads);
  outfit->pants = "Cloth_Olive";
  outfit->trim = "Cloth_Red";
  const auto* bodyA = a->Find("Body/Torso")->GetComponent<SkinnedMeshRenderer>();
  const auto* bodyB = b->Find("Body/Torso")->GetComponent<SkinnedMeshRenderer>();
  EXPECT_EQ(bodyA->WornOutfit(), outfit);
  EXPECT_EQ(bodyA->RegionColor(SkinRegion::Pants), MaterialLibrary::Get("Cloth_Olive").color);
  EXPECT_EQ(bodyA->RegionColor(SkinRegion::Trim), MaterialLibrary::Get("Cloth_Red").color);
  EXPECT_EQ(bodyA->RegionColor(SkinRegion::Material), bodyB->RegionColor(SkinRegion::Material));
  EXPECT_EQ(bodyB->RegionColor(SkinRegion::Pants), MaterialLibrary::Get(look.pants).color);
  EXPECT_EQ(outfit->WornOutfit(), nullptr) << "an outfit piece is not a body";
  outfit->gameObject().SetActive(false);
  EXPECT_EQ(bodyA->WornOutfit(), nullptr);
  EXPECT_EQ(bodyA->RegionColor(SkinRegion::Pants), MaterialLibrary::Get(look.pants).color);
}

TEST_F(SkinnedMeshTest, AnOutfitUnderTheHeadFollowsTheBodysBonesAndUnknownMaterialsWarnOnce) {
  GameObject* soldier = world_.CreateGameObject("Soldier");
  HumanoidLook look;
  look.outfit = Outfit::Armour;
  look.outfitMaterial = "Cloth_Olive";
  BuildHumanoid(*soldier, look);
  GameObject* head = soldier->Find("Body/Head");
  auto* vest = AddOutfit(*head, "Vest", Outfit::Vest, look)->GetComponent<SkinnedMeshRenderer>();
  EXPECT_EQ(vest->mesh, SkinnedShape::Vest);
  EXPECT_EQ(soldier->Find("Body/Outfit")->GetComponent<SkinnedMeshRenderer>()->material, "Cloth_Olive");
  soldier->Find("Body")->transform.localPosition.y += 0.5f;
  SkinnedMeshRenderer::Palette palette;
  ASSERT_TRUE(vest->BonePalette(palette));
  EXPECT_NEAR(palette[0][3].y, 0.5f, 1e-4f) << "the hips' move, not the head's object";
  EXPECT_NEAR(vest->Centre().y, 0.95f + 0.5f, 1e-4f);

  vest->material = "Cloth_Nope";
  (void)vest->RegionColor(SkinRegion::Material);
  (void)vest->RegionColor(SkinRegion::Material);
  int warnings = 0;
  for (const std::string& line : Log::Lines())
    warnings += line.find("unknown material \"Cloth_Nope\"") != std::string::npos;
  EXPECT_EQ(warnings, 1);
  // A renderer outside any character has no bones to follow.
  auto* loose = world_.CreateGameObject("Loose")->AddComponent<SkinnedMeshRenderer>();
  EXPECT_FALSE(loose->BonePalette(palette));
}

}  // namespace
}  // namespace tps
