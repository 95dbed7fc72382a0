#include "CharacterParts.h"

#include "SceneBuilder.h"
#include "platform/render/Humanoid.h"
#include "platform/render/MeshRenderer.h"
#include "stores/CharacterCatalog.h"
#include "stores/CompanionCatalog.h"

namespace tps::build {
namespace {

MeshShape HeadShape(const std::string& name) {
  const auto names = EnumNames(MeshShape{});
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<MeshShape>(i);
  return MeshShape::Sphere;
}

}  // namespace

DressedCharacter BuildDressedCharacter(World& w, GameObject* character, const std::string& shirt) {
  DressedCharacter dressed;
  auto* look = character->GetComponent<Humanoid>();
  if (!look) look = character->AddComponent<Humanoid>();
  look->shirt = shirt;
  look->pants = "Cloth_Black";
  BuildHumanoid(*character, look->Look());
  // The sleeves stay dark: a character's body material goes on the torso only.
  character->Find("Body/ArmL/ArmLMesh")->GetComponent<MeshRenderer>()->material = "Cloth_Black";
  character->Find("Body/ArmR/ArmRMesh")->GetComponent<MeshRenderer>()->material = "Cloth_Black";
  dressed.torso = character->Find("Body/Torso");

  GameObject* head = character->Find("Body/Head");
  const MeshRenderer* headMesh = head->Find("HeadMesh")->GetComponent<MeshRenderer>();
  const glm::vec3 headAt = head->Find("HeadMesh")->transform.localPosition;
  const glm::vec3 headSize = headMesh->size;
  const glm::vec3 hairAt = head->Find("Hair")->transform.localPosition;
  const glm::vec3 hairSize = head->Find("Hair")->GetComponent<MeshRenderer>()->size;
  w.DestroyImmediate(head->Find("HeadMesh"));
  w.DestroyImmediate(head->Find("Hair"));
  GameObject* faces = Object(w, "Faces", head);
  const auto& characters = CharacterCatalog::Shared().characters();
  for (size_t i = 0; i < characters.size(); ++i) {
    GameObject* face = Object(w, "Face" + std::to_string(i), faces);
    MeshPart(w, face, "HeadMesh", HeadShape(characters[i].head), headAt, headSize, characters[i].skin);
    MeshPart(w, face, "Hair", MeshShape::Box, hairAt, hairSize, characters[i].hair);
    face->SetActive(i == 0);
    dressed.faces.push_back(face);
    dressed.bodyMaterials.push_back(characters[i].bodyMaterial);
  }

  GameObject* body = character->Find("Body");
  GameObject* pistol = Object(w, "Holster0", body);
  pistol->transform.localPosition = {0.29f, 0.02f, 0.f};
  MeshPart(w, pistol, "Model", MeshShape::Box, {0, 0, 0}, {0.06f, 0.2f, 0.12f}, "Metal_Dark");
  GameObject* rifle = Object(w, "Holster1", body);
  rifle->transform.localPosition = {0.f, 0.38f, -0.18f};
  rifle->transform.localRotation = Degrees(0, 0, 35);
  MeshPart(w, rifle, "Model", MeshShape::Box, {0, 0, 0}, {0.08f, 0.8f, 0.1f}, "Metal_Dark");
  GameObject* shotgun = Object(w, "Holster2", body);
  shotgun->transform.localPosition = {0.f, 0.36f, -0.22f};
  shotgun->transform.localRotation = Degrees(0, 0, -35);
  MeshPart(w, shotgun, "Model", MeshShape::Box, {0, 0, 0}, {0.09f, 0.7f, 0.1f}, "Wood");
  dressed.holsters = {pistol, rifle, shotgun};
  return dressed;
}

MeshRenderer* BuildCompanionModel(World& w, GameObject*& fox, const std::string& name, GameObject* parent) {
  fox = Object(w, name, parent);
  const std::vector<std::string> skins = CompanionSkins();
  MeshRenderer* body = MeshPart(w, fox, "Body", MeshShape::Capsule, {0, 0.38f, 0}, {0.26f, 0.7f, 0.26f},
                                skins.empty() ? "Cloth_Red" : skins.front());
  body->gameObject().transform.localRotation = Degrees(90, 0, 0);
  GameObject* head = Object(w, "Head", fox);
  head->transform.localPosition = {0.f, 0.55f, 0.36f};
  MeshPart(w, head, "Skull", MeshShape::Sphere, {0, 0, 0}, {0.24f, 0.22f, 0.24f}, "Cloth_White");
  MeshPart(w, head, "Snout", MeshShape::Box, {0, -0.03f, 0.15f}, {0.09f, 0.08f, 0.14f}, "Cloth_White");
  MeshPart(w, head, "Nose", MeshShape::Sphere, {0, -0.02f, 0.23f}, {0.04f, 0.04f, 0.04f}, "Hair_Black");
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
  tail->gameObject().transform.localRotation = Degrees(-55, 0, 0);
  return body;
}

std::vector<std::string> CompanionSkins() {
  std::vector<std::string> skins;
  for (const CompanionData& companion : CompanionCatalog::Shared().companions())
    skins.push_back(companion.skin);
  return skins;
}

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

glm::quat Degrees(float x, float y, float z) {
  return glm::quat(glm::radians(glm::vec3(x, y, z)));
}

}  // namespace tps::build
