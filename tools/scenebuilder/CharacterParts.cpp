/*
 * Assembles characters and companion models from primitive parts, and picks their looks from the
 * store catalogues and fixed dress tables. A dressed character is a plain humanoid body whose
 * generic head is swapped for one face object per store character, each carrying its own outfit,
 * so switching the active face changes nearly the whole appearance. The body material is separate
 * and is handed back in a list parallel to the faces. Scene-wide enemy dress takes another path,
 * through a theme object.
 */
#include "CharacterParts.h"

#include "SceneBuilder.h"
#include "platform/render/Humanoid.h"
#include "platform/render/HumanoidTheme.h"
#include "platform/render/MeshRenderer.h"
#include "stores/CharacterCatalog.h"
#include "stores/CompanionCatalog.h"

namespace tps::build {
namespace {

// Turns a catalogue name into the enum by its position in the name list, which relies on the names
// being in enumerator order with values counted from 0. An unknown name falls back to a sphere, so
// a misspelt head still draws.
MeshShape HeadShape(const std::string& name) {
  const auto names = EnumNames(MeshShape{});
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<MeshShape>(i);
  return MeshShape::Sphere;
}

// Hair, headwear, outfit, trousers, trim (boots, belt, gloves) and legwear by store order: every
// character a different silhouette and a different outfit.
struct Dress {
  HairStyle hair;
  Headwear headwear;
  const char* headwearMaterial;
  Outfit outfit;
  const char* outfitMaterial;
  const char* pants;
  const char* trim;
  Legwear legwear;
};
// Rows are matched to characters by position alone; the trailing names are just labels. Inserting
// a character in the middle of the catalogue therefore moves every later one to a different outfit
// unless a row is inserted here too.
const Dress kDresses[] = {
    {HairStyle::Short, Headwear::Cap, "Cloth_Navy", Outfit::Vest, "Cloth_Khaki", "Cloth_Olive", "Leather",
     Legwear::Cargo},  // Ranger
    {HairStyle::Buzz, Headwear::Bandana, "Cloth_Red", Outfit::Scarf, "Cloth_Black", "Cloth_Blue",
     "Cloth_Black", Legwear::HighBoots},  // Maverick
    {HairStyle::Short, Headwear::Beanie, "Cloth_Grey", Outfit::Coat, "Cloth_Grey", "Cloth_Black",
     "Cloth_Grey", Legwear::ShinGuards},  // Ghost
    {HairStyle::Mohawk, Headwear::None, "Cloth_Black", Outfit::Vest, "Cloth_Black", "Cloth_Black",
     "Cloth_Red", Legwear::Stripes},  // Blaze
    {HairStyle::Long, Headwear::Bandana, "Cloth_Tan", Outfit::Scarf, "Cloth_Orange", "Cloth_Tan", "Leather",
     Legwear::HighBoots},  // Nomad
    {HairStyle::Short, Headwear::Cap, "Cloth_Orange", Outfit::Backpack, "Cloth_Grey", "Cloth_Navy",
     "Cloth_Black", Legwear::KneePads},  // Sentinel
    {HairStyle::Buzz, Headwear::Helmet, "Cloth_Olive", Outfit::Armour, "Cloth_Olive", "Cloth_Olive",
     "Cloth_Black", Legwear::KneePads},  // Titan
    {HairStyle::Short, Headwear::Goggles, "Glow_Red", Outfit::Vest, "Cloth_Grey", "Cloth_Black", "Cloth_Grey",
     Legwear::Cargo},  // Shadow
    {HairStyle::Buzz, Headwear::Helmet, "Metal_Dark", Outfit::Armour, "Metal_Dark", "Cloth_Grey",
     "Cloth_Black", Legwear::ShinGuards},  // Reaper
    {HairStyle::Buzz, Headwear::Beret, "Cloth_Red", Outfit::Backpack, "Cloth_Navy", "Cloth_Khaki",
     "Cloth_Red", Legwear::Stripes},  // Striker
    {HairStyle::Mohawk, Headwear::Goggles, "Glass", Outfit::Coat, "Cloth_Black", "Cloth_Black", "Cloth_Red",
     Legwear::HighBoots},  // Phantom
};

}  // namespace

HumanoidLook CharacterLook(size_t index) {
  HumanoidLook look;
  const auto& characters = CharacterCatalog::Shared().characters();
  // Past the end of the catalogue, head, skin, hair and shirt keep the defaults of HumanoidLook,
  // while the dress below is still applied.
  if (index < characters.size()) {
    look.head = HeadShape(characters[index].head);
    look.skin = characters[index].skin;
    look.hair = characters[index].hair;
    look.shirt = characters[index].bodyMaterial;
  }
  // The eleven rows repeat for a longer catalogue: index 12 takes row 1.
  const Dress& dress = kDresses[index % std::size(kDresses)];
  look.hairStyle = dress.hair;
  look.headwear = dress.headwear;
  look.headwearMaterial = dress.headwearMaterial;
  look.outfit = dress.outfit;
  look.outfitMaterial = dress.outfitMaterial;
  look.pants = dress.pants;
  look.trim = dress.trim;
  look.legwear = dress.legwear;
  return look;
}

// Reuses a Humanoid already on the object or adds one, builds the body from it, then replaces the
// head and hangs the stowed guns. The returned pointers refer to objects owned by the hierarchy,
// so they're useful only while the character exists.
DressedCharacter BuildDressedCharacter(World& w, GameObject* character, const std::string& shirt) {
  DressedCharacter dressed;
  auto* look = character->GetComponent<Humanoid>();
  if (!look) look = character->AddComponent<Humanoid>();
  look->shirt = shirt;
  look->pants = "Cloth_Black";
  // The shared body gets no outfit or headwear, because a piece built here would stay visible
  // under every face, whichever one is active.
  look->outfit = Outfit::None;
  look->headwear = Headwear::None;
  BuildHumanoid(*character, look->Look());
  // Looked up after BuildHumanoid, which creates the body parts this path names.
  dressed.torso = character->Find("Body/Torso");

  // The generic head goes: each character brings its own face, hair, headwear and outfit piece.
  GameObject* head = character->Find("Body/Head");
  while (!head->children().empty()) w.DestroyImmediate(head->children().back().get());
  GameObject* faces = Object(w, "Faces", head);
  const auto& characters = CharacterCatalog::Shared().characters();
  for (size_t i = 0; i < characters.size(); ++i) {
    GameObject* face = Object(w, "Face" + std::to_string(i), faces);
    // The outfit piece brings the character's trousers, boots and legwear with it.
    const HumanoidLook dress = CharacterLook(i);
    // Uses the body's own height, so each head is made to the proportions of the body it sits on.
    BuildHumanHead(*face, dress.Head(), look->height);
    AddOutfit(*face, "Outfit", dress.outfit, dress);
    face->SetActive(i == 0);
    // Face and body material are appended in the same pass, so entry i of both lists belongs to
    // character i. Skipping a character in one list would pair faces with the wrong body.
    dressed.faces.push_back(face);
    dressed.bodyMaterials.push_back(characters[i].bodyMaterial);
  }

  GameObject* body = character->Find("Body");
  GameObject* pistol = Object(w, "Holster0", body);
  pistol->transform.localPosition = {0.2f, 0.f, 0.02f};
  MeshPart(w, pistol, "Model", MeshShape::Box, {0, 0, 0}, {0.05f, 0.18f, 0.11f}, "Metal_Dark");
  // The long guns slung across the back, muzzle up, low enough that neither shows over the shoulders:
  // a receiver (the stock end down) and a round barrel out of its top.
  GameObject* rifle = Object(w, "Holster1", body);
  rifle->transform.localPosition = {0.f, 0.2f, -0.17f};
  // The opposite 35 degree leans cross the two long guns. Their depths differ by 0.03, which keeps
  // their outer faces from lying in one plane.
  rifle->transform.localRotation = Degrees(0, 0, 35);
  MeshPart(w, rifle, "Model", MeshShape::Box, {0, 0, 0}, {0.06f, 0.4f, 0.08f}, "Metal_Dark");
  // The barrel begins where the receiver ends: the receiver's top is at 0.2, and a 0.2 long barrel
  // centred at 0.3 spans 0.2 to 0.4. Resizing one means moving the other.
  MeshPart(w, rifle, "Barrel", MeshShape::Cylinder, {0, 0.3f, 0}, {0.03f, 0.2f, 0.03f}, "Metal_Dark");
  GameObject* shotgun = Object(w, "Holster2", body);
  shotgun->transform.localPosition = {0.f, 0.2f, -0.2f};
  shotgun->transform.localRotation = Degrees(0, 0, -35);
  MeshPart(w, shotgun, "Model", MeshShape::Box, {0, 0, 0}, {0.07f, 0.36f, 0.08f}, "Wood");
  MeshPart(w, shotgun, "Barrel", MeshShape::Cylinder, {0, 0.28f, 0}, {0.035f, 0.2f, 0.035f}, "Metal_Dark");
  // The order is the contract: callers pick a holster by index, matching the numbers in the object
  // names.
  dressed.holsters = {pistol, rifle, shotgun};
  return dressed;
}

void BuildCharacterTheme(World& w, EnvTheme theme) {
  struct Theme {
    const char* pants;
    Headwear headwear;
    const char* headwearMaterial;
    Outfit outfit;
    const char* outfitMaterial;
    Legwear legwear;
  };
  // Street gangs in beanies, dock hands in high-visibility vests, desert fighters in headscarves, snow
  // troops in white coats, jungle fighters in webbing, refinery guards in hard hats, night raiders in
  // armour and night-sight goggles.
  static const Theme kThemes[] = {
      {"Cloth_Navy", Headwear::Beanie, "Cloth_Black", Outfit::Vest, "Cloth_Black", Legwear::None},
      {"Cloth_Navy", Headwear::Cap, "Cloth_Navy", Outfit::Vest, "Cloth_Orange", Legwear::HighBoots},
      {"Cloth_Khaki", Headwear::Bandana, "Cloth_Tan", Outfit::Scarf, "Cloth_Tan", Legwear::None},
      {"Cloth_Grey", Headwear::Beanie, "Cloth_White", Outfit::Coat, "Cloth_White", Legwear::HighBoots},
      {"Cloth_Olive", Headwear::Bandana, "Cloth_Olive", Outfit::Vest, "Cloth_Olive", Legwear::Cargo},
      {"Cloth_Grey", Headwear::Helmet, "Cloth_Orange", Outfit::Vest, "Cloth_Orange", Legwear::KneePads},
      {"Cloth_Black", Headwear::Goggles, "Glow_Red", Outfit::Armour, "Cloth_Black", Legwear::KneePads},
  };
  // The theme's numeric value selects the row, so rows must stay in enum order. The remainder
  // keeps a value beyond the table in range: 7 would wrap to row 0.
  const Theme& t = kThemes[static_cast<size_t>(theme) % std::size(kThemes)];
  auto* dress = Object(w, "CharacterTheme")->AddComponent<HumanoidTheme>();
  dress->pants = t.pants;
  dress->headwear = t.headwear;
  dress->headwearMaterial = t.headwearMaterial;
  dress->outfit = t.outfit;
  dress->outfitMaterial = t.outfitMaterial;
  dress->legwear = t.legwear;
}

// Gives back two things: `fox` is set to the new root, for placing or animating the whole model,
// and the return value is the body's renderer, for changing the skin.
MeshRenderer* BuildCompanionModel(World& w, GameObject*& fox, const std::string& name, GameObject* parent) {
  fox = Object(w, name, parent);
  const std::vector<std::string> skins = CompanionSkins();
  MeshRenderer* body = MeshPart(w, fox, "Body", MeshShape::Capsule, {0, 0.38f, 0}, {0.26f, 0.7f, 0.26f},
                                skins.empty() ? "Cloth_Red" : skins.front());
  // Lays the upright capsule along z. The turn is on the body object alone; head, legs and tail
  // hang from the root, so they aren't tipped over with it.
  body->gameObject().transform.localRotation = Degrees(90, 0, 0);
  GameObject* head = Object(w, "Head", fox);
  head->transform.localPosition = {0.f, 0.55f, 0.36f};
  MeshPart(w, head, "Skull", MeshShape::Sphere, {0, 0, 0}, {0.24f, 0.22f, 0.24f}, "Cloth_White");
  MeshPart(w, head, "Snout", MeshShape::Box, {0, -0.03f, 0.15f}, {0.09f, 0.08f, 0.14f}, "Cloth_White");
  MeshPart(w, head, "Nose", MeshShape::Sphere, {0, -0.02f, 0.23f}, {0.04f, 0.04f, 0.04f}, "Hair_Black");
  // Runs twice, for -1 and 1, mirroring ears and legs at x -0.07 and 0.07. The legs are 0.3 long
  // and centred at 0.14, so they reach from about the ground up into the body, whose underside is
  // at 0.25.
  for (int side = -1; side <= 1; side += 2) {
    const float x = 0.07f * static_cast<float>(side);
    MeshPart(w, head, side < 0 ? "EarL" : "EarR", MeshShape::Box, {x, 0.14f, -0.02f}, {0.06f, 0.12f, 0.03f},
             "Hair_Black");
    MeshPart(w, fox, side < 0 ? "FrontLegL" : "FrontLegR", MeshShape::Capsule, {x, 0.14f, 0.22f},
             {0.06f, 0.3f, 0.06f}, "Hair_Black");
    MeshPart(w, fox, side < 0 ? "BackLegL" : "BackLegR", MeshShape::Capsule, {x, 0.14f, -0.22f},
             {0.06f, 0.3f, 0.06f}, "Hair_Black");
  }
  MeshRenderer* tail =
      MeshPart(w, fox, "Tail", MeshShape::Capsule, {0, 0.45f, -0.45f}, {0.12f, 0.45f, 0.12f}, "Cloth_White");
  // Tips the tail's top backwards, leaving its lower end inside the rear of the body so no gap
  // shows.
  tail->gameObject().transform.localRotation = Degrees(-55, 0, 0);
  return body;
}

// Positions match the store's companions, so a companion's index also finds its skin here.
std::vector<std::string> CompanionSkins() {
  std::vector<std::string> skins;
  for (const CompanionData& companion : CompanionCatalog::Shared().companions())
    skins.push_back(companion.skin);
  return skins;
}

// `at` is the centre of the part, not its base. The size goes on the renderer and not into the
// transform's scale, so anything parented to the part later isn't stretched.
MeshRenderer* MeshPart(World& world, GameObject* parent, const std::string& name, MeshShape shape,
                       glm::vec3 at, glm::vec3 size, const std::string& material) {
  GameObject* part = Object(world, name, parent);
  part->transform.localPosition = at;
  auto* mesh = part->AddComponent<MeshRenderer>();
  mesh->mesh = shape;
  mesh->size = size;
  mesh->material = material;
  return mesh;
}

// The turns apply about x first, then y, then z, so in (3, 197, 0) the tilt is made before the
// heading and isn't skewed by it.
glm::quat Degrees(float x, float y, float z) {
  return glm::quat(glm::radians(glm::vec3(x, y, z)));
}

}  // namespace tps::build
