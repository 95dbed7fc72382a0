/*
 * Builds a character as a tree of game objects: bones placed by HumanoidJoints, skinned meshes for
 * the torso and outfit, and plain mesh parts for the head and weapon. BuildHumanoid creates the
 * tree and ends in ApplyHumanoidLook, which finds parts again by path, so the names given at
 * creation tie the two together. The Humanoid component holds the same values as fields, gathers
 * them with Look and passes them to either function. On waking it may first let the current
 * HumanoidTheme overwrite some of those fields.
 */
#include "platform/render/Humanoid.h"

#include <array>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/ContactShade.h"
#include "platform/render/HumanoidTheme.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace tps {
namespace {

// These three tables list their names in the order of the enumerators in Humanoid.h, so a new
// enumerator needs its name at the same place here.
constexpr std::array<std::string_view, 4> kHairNames = {"short", "buzz", "mohawk", "long"};
constexpr std::array<std::string_view, 7> kHeadwearNames = {"none",    "cap",   "helmet", "beanie",
                                                            "bandana", "beret", "goggles"};
constexpr std::array<std::string_view, 6> kOutfitNames = {"none",  "vest",     "armour",
                                                          "scarf", "backpack", "coat"};

// The position is local to `parent`, and the name becomes a step in the paths that
// ApplyHumanoidLook searches, so renaming a part here means changing its path there too.
GameObject* Part(GameObject& parent, const char* name, glm::vec3 position) {
  GameObject* part = World::Current().CreateGameObject(name, &parent);
  part->transform.localPosition = position;
  return part;
}

GameObject* Bone(GameObject& parent, const char* name, SkinBone bone, float height) {
  return Part(parent, name, HumanoidJoints::Offset(bone, height));
}

// A part of the head, placed and sized for a 1.8 m character and scaled by `s`.
MeshRenderer* Mesh(GameObject& parent, const char* name, MeshShape shape, glm::vec3 position, glm::vec3 size,
                   const std::string& material, float s = 1.f, glm::vec3 degrees = glm::vec3(0.f)) {
  // Position and size shrink together while angles stay: for a 0.9 m character `s` is 0.5, so a
  // nose at y 0.115 goes to 0.0575 and is half as large.
  GameObject* part = Part(parent, name, position * s);
  // The angles are turns about x, y and z, written in degrees by the callers and turned into the
  // radians glm expects.
  part->transform.localRotation = glm::quat(glm::radians(degrees));
  auto* renderer = part->AddComponent<MeshRenderer>();
  renderer->mesh = shape;
  // The size goes on the renderer, not into the transform's scale, so parts hung under this one
  // (the barrel under the weapon) are not stretched by it.
  renderer->size = size * s;
  renderer->material = material;
  return renderer;
}

// Does nothing when the path or its renderer is missing, so callers can list parts that only some
// looks have, such as HairBack.
void SetMaterial(GameObject& root, const char* path, const std::string& material) {
  if (GameObject* part = root.Find(path))
    if (auto* renderer = part->GetComponent<MeshRenderer>()) renderer->material = material;
}

// The main piece is named "Hair" whatever the style, which lets ApplyHumanoidLook recolour it
// without knowing the cut.
void Hair(GameObject& head, const HeadLook& look, float s) {
  switch (look.hairStyle) {
    case HairStyle::Short:
      Mesh(head, "Hair", MeshShape::Sphere, {0, 0.175f, -0.025f}, {0.215f, 0.2f, 0.24f}, look.hair, s);
      break;
    case HairStyle::Buzz:
      Mesh(head, "Hair", MeshShape::Sphere, {0, 0.16f, -0.018f}, {0.207f, 0.2f, 0.228f}, look.hair, s);
      break;
    case HairStyle::Mohawk:
      Mesh(head, "Hair", MeshShape::Box, {0, 0.245f, -0.03f}, {0.035f, 0.06f, 0.22f}, look.hair, s);
      break;
    case HairStyle::Long:
      // Long hair is the short crop's sphere with a box added behind the neck.
      Mesh(head, "Hair", MeshShape::Sphere, {0, 0.175f, -0.025f}, {0.215f, 0.2f, 0.24f}, look.hair, s);
      Mesh(head, "HairBack", MeshShape::Box, {0, 0.085f, -0.085f}, {0.18f, 0.2f, 0.06f}, look.hair, s);
      break;
  }
}

// The pieces hang under one "Headwear" object, whose children ApplyHumanoidLook walks to recolour
// them. A piece whose name begins with "Strap" is left out there and keeps its black cloth, so the
// prefix matters when naming a new piece.
void HeadwearParts(GameObject& head, const HeadLook& look, float s) {
  if (look.headwear == Headwear::None) return;
  // Placed at the head's own origin, so the positions below can be read as if they were relative
  // to the head.
  GameObject& wear = *Part(head, "Headwear", glm::vec3(0.f));
  const std::string& m = look.headwearMaterial;
  switch (look.headwear) {
    case Headwear::None:
      break;
    case Headwear::Cap:
      Mesh(wear, "Crown", MeshShape::Sphere, {0, 0.215f, -0.012f}, {0.222f, 0.13f, 0.245f}, m, s);
      Mesh(wear, "Brim", MeshShape::Box, {0, 0.2f, 0.125f}, {0.16f, 0.014f, 0.1f}, m, s, {-6, 0, 0});
      break;
    case Headwear::Helmet:
      // A dome well clear of the skull, a rim flaring past it all round (a lip over the eyes, a skirt
      // over the neck), and a strap down each cheek to the chin: at a distance, the rim and the straps
      // are what tell it from a cap.
      Mesh(wear, "Shell", MeshShape::Sphere, {0, 0.212f, -0.012f}, {0.272f, 0.205f, 0.292f}, m, s);
      Mesh(wear, "Rim", MeshShape::Cylinder, {0, 0.168f, -0.016f}, {0.298f, 0.018f, 0.322f}, m, s);
      Mesh(wear, "Skirt", MeshShape::Box, {0, 0.14f, -0.14f}, {0.2f, 0.06f, 0.03f}, m, s, {-18, 0, 0});
      // Runs for -1 and then 1, mirroring one strap: the left one sits at x -0.096 with a roll of
      // 9 degrees, the right one at 0.096 with -9.
      for (int side = -1; side <= 1; side += 2) {
        const float x = static_cast<float>(side);
        Mesh(wear, side < 0 ? "StrapL" : "StrapR", MeshShape::Box, {0.096f * x, 0.1f, 0.035f},
             {0.012f, 0.13f, 0.016f}, "Cloth_Black", s, {-14, 0, -9 * x});
      }
      Mesh(wear, "StrapChin", MeshShape::Box, {0, 0.038f, 0.06f}, {0.13f, 0.014f, 0.03f}, "Cloth_Black", s);
      break;
    case Headwear::Beanie:
      Mesh(wear, "Crown", MeshShape::Sphere, {0, 0.205f, -0.015f}, {0.222f, 0.16f, 0.245f}, m, s);
      Mesh(wear, "Band", MeshShape::Cylinder, {0, 0.19f, -0.012f}, {0.226f, 0.03f, 0.25f}, m, s);
      break;
    case Headwear::Bandana:
      Mesh(wear, "Band", MeshShape::Cylinder, {0, 0.2f, -0.01f}, {0.214f, 0.03f, 0.234f}, m, s);
      Mesh(wear, "Knot", MeshShape::Box, {0, 0.19f, -0.125f}, {0.04f, 0.04f, 0.05f}, m, s, {20, 0, 0});
      break;
    case Headwear::Beret:
      // Set 2 cm to one side and rolled by 10 degrees, so the beret slouches instead of sitting
      // level.
      Mesh(wear, "Crown", MeshShape::Sphere, {0.02f, 0.245f, -0.015f}, {0.25f, 0.07f, 0.25f}, m, s,
           {0, 0, -10});
      break;
    case Headwear::Goggles:
      Mesh(wear, "Lens", MeshShape::Box, {0, 0.148f, 0.11f}, {0.17f, 0.045f, 0.03f}, m, s);
      Mesh(wear, "Strap", MeshShape::Cylinder, {0, 0.15f, -0.005f}, {0.212f, 0.02f, 0.234f}, "Cloth_Black",
           s);
      break;
  }
}

}  // namespace

// The unnamed parameter only picks the overload by its type. The span points at a table that lives
// as long as the program, so callers may keep it.
std::span<const std::string_view> EnumNames(HairStyle) {
  return kHairNames;
}
std::span<const std::string_view> EnumNames(Headwear) {
  return kHeadwearNames;
}
std::span<const std::string_view> EnumNames(Outfit) {
  return kOutfitNames;
}

void BuildHumanHead(GameObject& head, const HeadLook& look, float height) {
  // The part numbers below are for a 1.8 m character, which gives a scale of 1.
  const float s = height / 1.8f;
  if (look.shape == MeshShape::Box) {
    // A square head: a round skull over a square jaw.
    Mesh(head, "HeadMesh", MeshShape::Sphere, {0, 0.14f, 0.008f}, {0.2f, 0.22f, 0.215f}, look.skin, s);
    Mesh(head, "Jaw", MeshShape::Box, {0, 0.072f, 0.02f}, {0.16f, 0.085f, 0.165f}, look.skin, s);
  } else {
    Mesh(head, "HeadMesh", look.shape, {0, 0.13f, 0.012f}, {0.2f, 0.24f, 0.22f}, look.skin, s);
  }
  // The small features are boxes: a sphere is fourteen times the triangles and reads the same at a
  // few metres.
  Mesh(head, "Nose", MeshShape::Box, {0, 0.115f, 0.12f}, {0.026f, 0.04f, 0.03f}, look.skin, s, {-12, 0, 0});
  // The mouth has the skin's material and stands out by its renderer's own colour, which
  // ApplyHumanoidLook does not touch when it changes the skin.
  Mesh(head, "Mouth", MeshShape::Box, {0, 0.075f, 0.108f}, {0.045f, 0.008f, 0.012f}, look.skin, s)->color = {
      0.55f, 0.32f, 0.3f, 1.f};
  // Eyes, brows and ears are mirrored by the sign of `x`; the brows' roll flips too, 8 degrees on
  // the left and -8 on the right, so they slant symmetrically.
  for (int side = -1; side <= 1; side += 2) {
    const float x = static_cast<float>(side);
    const bool left = side < 0;
    Mesh(head, left ? "EyeL" : "EyeR", MeshShape::Box, {0.041f * x, 0.145f, 0.107f}, {0.024f, 0.026f, 0.02f},
         "Eye", s);
    Mesh(head, left ? "BrowL" : "BrowR", MeshShape::Box, {0.043f * x, 0.178f, 0.103f},
         {0.048f, 0.012f, 0.016f}, look.hair, s, {0, 0, -8 * x});
    Mesh(head, left ? "EarL" : "EarR", MeshShape::Box, {0.1f * x, 0.13f, 0.f}, {0.025f, 0.055f, 0.04f},
         look.skin, s);
  }
  Hair(head, look, s);
  HeadwearParts(head, look, s);
}

GameObject* AddOutfit(GameObject& parent, const std::string& name, Outfit outfit, const HumanoidLook& look) {
  if (outfit == Outfit::None) return nullptr;
  GameObject* piece = World::Current().CreateGameObject(name, &parent);
  auto* renderer = piece->AddComponent<SkinnedMeshRenderer>();
  // The outfit's number is used directly as the skinned shape's, so Outfit and SkinnedShape must
  // keep matching values: Vest is shape 1, Coat shape 5.
  renderer->mesh = static_cast<SkinnedShape>(static_cast<int>(outfit));
  renderer->height = look.height;
  renderer->material = look.outfitMaterial;
  renderer->skin = look.skin;
  renderer->pants = look.pants;
  renderer->trim = look.trim;
  // Legwear is set only here; ApplyHumanoidLook leaves it alone, so changing it on a built
  // character takes a rebuild.
  renderer->legwear = look.legwear;
  return piece;
}

void BuildHumanoid(GameObject& root, const HumanoidLook& look) {
  // The old body goes before the new one is made, so the "Body/..." lookups at the end of this
  // function cannot land on the old parts.
  if (GameObject* old = root.Find("Body")) World::Current().DestroyImmediate(old);
  const float h = look.height;
  // A soft blob on the ground under the feet, so the character stands on it.
  auto* feet = root.GetComponent<ContactShade>();
  // The shade sits on the root, outside Body, so it outlives a rebuild and is reused. Its size,
  // reach and strength are set again each time.
  if (!feet) feet = root.AddComponent<ContactShade>();
  // The footprint and its reach follow the height, so at 0.9 m they are 0.15 by 0.11 and 0.25,
  // while the strength stays the same.
  feet->size = glm::vec2(0.3f, 0.22f) * (h / 1.8f);
  feet->reach = 0.5f * (h / 1.8f);
  feet->strength = 0.6f;
  GameObject* body = Bone(root, "Body", SkinBone::Hips, h);
  // Only the height is set here; the torso gets its materials from ApplyHumanoidLook at the end.
  auto* skin = Part(*body, "Torso", glm::vec3(0.f))->AddComponent<SkinnedMeshRenderer>();
  skin->height = h;
  AddOutfit(*body, "Outfit", look.outfit, look);

  GameObject* head = Bone(*body, "Head", SkinBone::Head, h);
  BuildHumanHead(*head, look.Head(), h);

  // Each lower limb is a child of its upper one, so turning an arm or leg carries the forearm or
  // shin with it, and on the right arm the weapon too.
  GameObject* armL = Bone(*body, "ArmL", SkinBone::ArmL, h);
  Bone(*armL, "ForearmL", SkinBone::ForearmL, h);
  GameObject* armR = Bone(*body, "ArmR", SkinBone::ArmR, h);
  GameObject* forearmR = Bone(*armR, "ForearmR", SkinBone::ForearmR, h);
  // Made even when no weapon is held, so the socket can be found on an unarmed character.
  GameObject* socket = Part(*forearmR, "WeaponSocket", HumanoidJoints::WeaponGrip(h));
  GameObject* legL = Bone(*body, "LegL", SkinBone::LegL, h);
  Bone(*legL, "ShinL", SkinBone::ShinL, h);
  GameObject* legR = Bone(*body, "LegR", SkinBone::LegR, h);
  Bone(*legR, "ShinR", SkinBone::ShinR, h);
  if (look.holdsWeapon) {
    // The receiver, and the parts a weapon's look shapes (HeldWeaponLook): barrel, grip, magazine, sight.
    const float s = h / 1.8f;
    // The other weapon parts are children of this receiver, so their positions are relative to it
    // and they move with it.
    GameObject& w =
        Mesh(*socket, "Weapon", MeshShape::Box, {0.f, 0.02f, 0.12f}, {0.07f, 0.12f, 0.55f}, look.weapon, s)
            ->gameObject();
    // The quarter turn about x lays the cylinder's 0.16 length along z, the direction of the
    // receiver's long side.
    Mesh(w, "Barrel", MeshShape::Cylinder, {0.f, 0.02f, 0.35f}, {0.035f, 0.16f, 0.035f}, look.weapon, s,
         {90, 0, 0});
    Mesh(w, "Grip", MeshShape::Box, {0.f, -0.08f, -0.1f}, {0.05f, 0.11f, 0.05f}, look.weapon, s, {-15, 0, 0});
    Mesh(w, "Magazine", MeshShape::Box, {0.f, -0.09f, 0.06f}, {0.04f, 0.12f, 0.06f}, look.weapon, s);
    Mesh(w, "Sight", MeshShape::Box, {0.f, 0.08f, -0.02f}, {0.03f, 0.04f, 0.12f}, "Metal_Dark", s);
  }
  // Comes last because it looks the parts up by path, so they must exist by now.
  ApplyHumanoidLook(root, look);
}

// Changes materials on the parts it finds and skips missing ones. It creates and removes nothing,
// so a new hair style, headwear or height does not show until BuildHumanoid runs again.
void ApplyHumanoidLook(GameObject& root, const HumanoidLook& look) {
  if (GameObject* torso = root.Find("Body/Torso"))
    if (auto* skin = torso->GetComponent<SkinnedMeshRenderer>()) {
      skin->material = look.shirt;
      skin->skin = look.skin;
      skin->pants = look.pants;
      skin->trim = look.trim;
    }
  // Only the piece at this path is reached: one that AddOutfit made under another name or parent
  // keeps the materials it was given.
  if (GameObject* outfit = root.Find("Body/Outfit"))
    if (auto* skin = outfit->GetComponent<SkinnedMeshRenderer>()) {
      skin->material = look.outfitMaterial;
      skin->skin = look.skin;
      skin->pants = look.pants;
      skin->trim = look.trim;
    }
  for (const char* part :
       {"Body/Head/HeadMesh", "Body/Head/Nose", "Body/Head/Mouth", "Body/Head/EarL", "Body/Head/EarR"})
    SetMaterial(root, part, look.skin);
  for (const char* part : {"Body/Head/Hair", "Body/Head/HairBack", "Body/Head/BrowL", "Body/Head/BrowR"})
    SetMaterial(root, part, look.hair);
  if (GameObject* wear = root.Find("Body/Head/Headwear"))
    for (const auto& piece : wear->children())
      if (auto* renderer = piece->GetComponent<MeshRenderer>(); renderer && !piece->name.starts_with("Strap"))
        renderer->material = look.headwearMaterial;
  SetMaterial(root, "Body/ArmR/ForearmR/WeaponSocket/Weapon", look.weapon);
}

// A value of the look has to be listed here and copied in both Look and SetLook. `themed` is
// registered too but is not part of the look.
TPS_REFLECT(Humanoid, Behaviour) {
  type.Field("skin", &Humanoid::skin);
  type.Field("hair", &Humanoid::hair);
  type.Field("shirt", &Humanoid::shirt);
  type.Field("pants", &Humanoid::pants);
  type.Field("weapon", &Humanoid::weapon);
  type.Field("head", &Humanoid::head);
  type.Field("height", &Humanoid::height);
  type.Field("holdsWeapon", &Humanoid::holdsWeapon);
  type.Field("trim", &Humanoid::trim);
  type.Field("hairStyle", &Humanoid::hairStyle);
  type.Field("headwear", &Humanoid::headwear);
  type.Field("headwearMaterial", &Humanoid::headwearMaterial);
  type.Field("outfit", &Humanoid::outfit);
  type.Field("outfitMaterial", &Humanoid::outfitMaterial);
  type.Field("legwear", &Humanoid::legwear);
  type.Field("themed", &Humanoid::themed);
  type.Operation("Rebuild", &Humanoid::Rebuild);
  type.Operation("ApplyMaterials", &Humanoid::ApplyMaterials);
}

HumanoidLook Humanoid::Look() const {
  HumanoidLook look;
  look.skin = skin;
  look.hair = hair;
  look.shirt = shirt;
  look.pants = pants;
  look.weapon = weapon;
  look.head = head;
  look.height = height;
  look.holdsWeapon = holdsWeapon;
  look.trim = trim;
  look.hairStyle = hairStyle;
  look.headwear = headwear;
  look.headwearMaterial = headwearMaterial;
  look.outfit = outfit;
  look.outfitMaterial = outfitMaterial;
  look.legwear = legwear;
  return look;
}

// The reverse of Look. Awake sends the fields through both, so the two must cover the same values;
// `themed` is left as it is.
void Humanoid::SetLook(const HumanoidLook& look) {
  skin = look.skin;
  hair = look.hair;
  shirt = look.shirt;
  pants = look.pants;
  weapon = look.weapon;
  head = look.head;
  height = look.height;
  holdsWeapon = look.holdsWeapon;
  trim = look.trim;
  hairStyle = look.hairStyle;
  headwear = look.headwear;
  headwearMaterial = look.headwearMaterial;
  outfit = look.outfit;
  outfitMaterial = look.outfitMaterial;
  legwear = look.legwear;
}

void Humanoid::Awake() {
  // A copied character that already has its body is kept as it stands, and the theme is not
  // applied to it either.
  if (gameObject().Find("Body")) return;
  if (const HumanoidTheme* theme = themed ? HumanoidTheme::Current() : nullptr) {
    HumanoidLook look = Look();
    theme->Dress(look);
    // The dressed look is written back to the fields, so a later Rebuild or ApplyMaterials keeps
    // these clothes even after the theme has gone.
    SetLook(look);
  }
  BuildHumanoid(gameObject(), Look());
}

// Works from the fields alone and does not ask the theme again. The old parts are destroyed, so
// pointers to them must be fetched anew.
void Humanoid::Rebuild() {
  BuildHumanoid(gameObject(), Look());
}

void Humanoid::ApplyMaterials() {
  ApplyHumanoidLook(gameObject(), Look());
}

}  // namespace tps
