#pragma once
#include <array>
#include <string>

#include <glm/mat4x4.hpp>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/SkinnedMeshData.h"

namespace tps {

class GameObject;

/// Draws a skinned character mesh (a body or an outfit piece, SkinnedShape) bent by the character's
/// bones: the objects named as SkinBoneName under the nearest object up from this one that has a
/// "Body" child ("Body" itself is the hips). The mesh is made in the rest pose of HumanoidJoints for
/// `height`, so a bone that moves from there carries its part of the mesh; a missing bone follows its
/// parent's. The renderer skins it on the GPU: one draw a renderer, whatever the pose.
///
/// Colours by region: the material (`material`, tinted by `color`), `skin`, `pants` and `trim`. A body
/// with an outfit piece worn over it (another renderer of the same character, switched on) shows that
/// piece's trousers and trim, so an outfit under a character's head dresses the legs and boots too.
class SkinnedMeshRenderer : public Component {
  TPS_TYPE(SkinnedMeshRenderer)
 public:
  SkinnedShape mesh = SkinnedShape::Body;
  float height = 1.8f;
  /// Library names, as MeshRenderer's; an unknown one draws as "Default" (with one warning).
  std::string material = "Cloth_Blue";
  std::string skin = "Skin";
  std::string pants = "Cloth_Black";
  std::string trim = "Leather";
  Color color;
  bool castShadows = true;
  /// Added over the legs as part of this mesh (an outfit piece's).
  Legwear legwear = Legwear::None;

  ~SkinnedMeshRenderer() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Swaps the material by name (the same as writing `material`).
  void SetMaterial(std::string name) { material = std::move(name); }
  /// The material's entry (the library's, or Default).
  const Material& ResolvedMaterial() const;
  /// The colour a region is drawn in (for a body, trousers and trim come from the worn outfit).
  Color RegionColor(SkinRegion region) const;
  /// The outfit piece worn over this body: the first other renderer switched on in the same character;
  /// null for none, or when this is not a body.
  const SkinnedMeshRenderer* WornOutfit() const;
  /// The trousers' material as drawn (the worn outfit's, for a body).
  const std::string& shownPants() const;

  using Palette = std::array<glm::mat4, kSkinBoneCount>;
  /// Each bone's world matrix times the inverse of its rest placement; false when the character has
  /// no "Body".
  bool BonePalette(Palette& out) const;
  /// The hips' world position (the centre of the figure), or the object's when there are none.
  glm::vec3 Centre() const;

 private:
  GameObject* Character() const;
  void FindBones() const;
  const Material& Lookup(const std::string& name, std::string& cachedName, Material& cached) const;

  mutable std::array<GameObjectRef, kSkinBoneCount> bones_{};
  mutable GameObjectRef character_;
  mutable unsigned version_ = 0;
  mutable std::string materialName_, skinName_, pantsName_, trimName_;
  mutable Material material_, skin_, pants_, trim_;
};

}  // namespace tps
