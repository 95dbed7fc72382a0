/*
 * Keeps a skinned mesh's materials, worn outfit and bones in mutable caches that const queries
 * fill on demand, so drawing code can ask for them without a setup call. Enabling puts the
 * renderer in RenderRegistry, and that list is also how a body finds the outfit over it. Colour
 * queries pass through the outfit first and then the material cache. Pose queries use bone
 * references that are searched for again once the hips or the character are gone.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/device/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/RenderRegistry.h"

namespace tps {
TPS_REFLECT(SkinnedMeshRenderer, Component) {
  type.Field("mesh", &SkinnedMeshRenderer::mesh);
  type.Field("height", &SkinnedMeshRenderer::height);
  type.Field("material", &SkinnedMeshRenderer::material);
  type.Field("skin", &SkinnedMeshRenderer::skin);
  type.Field("pants", &SkinnedMeshRenderer::pants);
  type.Field("trim", &SkinnedMeshRenderer::trim);
  type.Field("color", &SkinnedMeshRenderer::color);
  type.Field("castShadows", &SkinnedMeshRenderer::castShadows);
  type.Field("legwear", &SkinnedMeshRenderer::legwear);
  type.Property("shownPants", &SkinnedMeshRenderer::shownPants);
  type.Operation("SetMaterial", &SkinnedMeshRenderer::SetMaterial);
}

// Repeats the removal done in OnDisable, so the registry keeps no pointer to a renderer destroyed
// while still enabled. Remove must therefore accept a renderer that is no longer listed.
SkinnedMeshRenderer::~SkinnedMeshRenderer() {
  RenderRegistry::Remove(this);
}

void SkinnedMeshRenderer::OnEnable() {
  RenderRegistry::Add(this);
}

void SkinnedMeshRenderer::OnDisable() {
  RenderRegistry::Remove(this);
}

// Returns a reference into the caller's cache slot, so a later lookup in the same slot can change
// what it refers to. The material is copied, which keeps it usable whatever happens to the
// library's entry.
const Material& SkinnedMeshRenderer::Lookup(const std::string& name, std::string& cachedName,
                                            Material& cached) const {
  // One version number serves all four slots, so all four names are cleared together; clearing
  // just the requested one would leave the others with old colours.
  if (version_ != MaterialLibrary::Version()) {
    materialName_.clear();
    skinName_.clear();
    pantsName_.clear();
    trimName_.clear();
    version_ = MaterialLibrary::Version();
  }
  // A cleared slot has an empty name, which an empty request would match, so empty names are
  // looked up each time.
  if (cachedName != name || name.empty()) {
    const Material* found = MaterialLibrary::Find(name);
    if (!found)
      Log::Warning(Describe() + ": unknown material \"" + name + "\"; drawn as Default (add it with " +
                   "MaterialLibrary::Define or use a built-in name)");
    cached = found ? *found : MaterialLibrary::Get(MaterialLibrary::kDefault);
    cachedName = name;
  }
  return cached;
}

const Material& SkinnedMeshRenderer::ResolvedMaterial() const {
  return Lookup(material, materialName_, material_);
}

const SkinnedMeshRenderer* SkinnedMeshRenderer::WornOutfit() const {
  if (mesh != SkinnedShape::Body) return nullptr;
  if (!character_.Get()) FindBones();
  const GameObject* character = character_.Get();
  if (!character) return nullptr;
  // Comparing character objects ties the pieces together, so they may sit at different depths
  // under the same character.
  for (const SkinnedMeshRenderer* other : RenderRegistry::SkinnedRenderers()) {
    if (other == this || other->mesh == SkinnedShape::Body) continue;
    if (!other->character_.Get()) other->FindBones();
    if (other->character_.Get() == character) return other;
  }
  return nullptr;
}

const std::string& SkinnedMeshRenderer::shownPants() const {
  const SkinnedMeshRenderer* outfit = WornOutfit();
  return outfit ? outfit->pants : pants;
}

// Asking the outfit again goes one level deep at most, because WornOutfit gives null for a mesh
// that is not a body.
Color SkinnedMeshRenderer::RegionColor(SkinRegion region) const {
  if (region == SkinRegion::Pants || region == SkinRegion::Trim)
    if (const SkinnedMeshRenderer* outfit = WornOutfit()) return outfit->RegionColor(region);
  switch (region) {
    case SkinRegion::Skin:
      return Lookup(skin, skinName_, skin_).color;
    case SkinRegion::Pants:
      return Lookup(pants, pantsName_, pants_).color;
    case SkinRegion::Trim:
      return Lookup(trim, trimName_, trim_).color;
    case SkinRegion::Material:
      break;
  }
  // Only this region is tinted: material red 0.5 with tint red 0.4 gives 0.2, while skin, pants
  // and trim keep their library colour.
  const Material& m = ResolvedMaterial();
  return {m.color.r * color.r, m.color.g * color.g, m.color.b * color.b, m.color.a * color.a};
}

// The walk starts at the parent, so a renderer placed on "Body" itself still finds the character
// above it.
GameObject* SkinnedMeshRenderer::Character() const {
  for (GameObject* o = gameObject().parent(); o; o = o->parent())
    for (const auto& child : o->children())
      if (child->name == "Body") return o;
  return nullptr;
}

void SkinnedMeshRenderer::FindBones() const {
  GameObject* character = Character();
  character_ = character;
  // Old references are dropped first, so a failed search leaves no bones of a former character.
  bones_.fill(GameObjectRef{});
  if (!character) return;
  GameObject* hips = character->Find("Body");
  bones_[0] = hips;
  for (int i = 1; i < kSkinBoneCount; ++i)
    bones_[i] = hips->FindDescendant(SkinBoneName(static_cast<SkinBone>(i)));
}

bool SkinnedMeshRenderer::BonePalette(Palette& out) const {
  // Only lost hips or a lost character start a new search; any other lost bone is covered by the
  // parent fallback below.
  if (!bones_[0].Get() || !character_.Get()) FindBones();
  if (!bones_[0].Get()) return false;
  for (int i = 0; i < kSkinBoneCount; ++i) {
    auto bone = static_cast<SkinBone>(i);
    // A missing bone moves as its nearest parent does.
    SkinBone from = bone;
    while (!bones_[static_cast<int>(from)].Get() && from != SkinBone::Hips) from = SkinBoneParent(from);
    const glm::mat4 world = bones_[static_cast<int>(from)].Get()->transform.LocalToWorld();
    // Translating on the right takes off the rest position before the bone's world matrix applies.
    // With a joint at rest height 1.0, a vertex at 1.2 becomes 0.2 above the joint and then
    // follows it. The rest position is that of `from`, matching the matrix used; the missing
    // bone's own would shift its vertices.
    out[i] = glm::translate(world, -HumanoidJoints::Position(from, height));
  }
  return true;
}

glm::vec3 SkinnedMeshRenderer::Centre() const {
  if (!bones_[0].Get()) FindBones();
  if (GameObject* hips = bones_[0].Get()) return hips->transform.Position();
  return gameObject().transform.Position();
}

}  // namespace tps
