#include "LoadoutStand.h"

#include "SceneBuilder.h"
#include "kit/HeldWeaponLook.h"
#include "kit/ShooterWeapon.h"
#include "kit/WeaponEquip.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Humanoid.h"
#include "platform/render/MeshRenderer.h"
#include "stores/CharacterCatalog.h"

namespace tps::build {
namespace {

MeshShape HeadShape(const std::string& name) {
  const auto names = EnumNames(MeshShape{});
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<MeshShape>(i);
  return MeshShape::Sphere;
}

void BuildMenuCharacter(World& w, LoadoutStand& s) {
  GameObject* player = Object(w, "MenuPlayer", s.stand);
  // Turned a little, so the weapon in hand shows its side.
  player->transform.localRotation = Degrees(0, 35, 0);
  s.player = player;
  auto* look = player->AddComponent<Humanoid>();
  look->shirt = "Cloth_Blue";
  look->pants = "Cloth_Black";
  BuildHumanoid(*player, look->Look());
  // The sleeves stay dark: the store swaps the torso's material only.
  player->Find("Body/ArmL/ArmLMesh")->GetComponent<MeshRenderer>()->material = "Cloth_Black";
  player->Find("Body/ArmR/ArmRMesh")->GetComponent<MeshRenderer>()->material = "Cloth_Black";
  s.body = player->Find("Body/Torso");

  // One head per character; the store shows one of them.
  GameObject* head = player->Find("Body/Head");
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
    s.faces.push_back(face);
  }

  s.playerAnimator = player->AddComponent<Animator>();
  s.playerAnimator->SetController("LoadoutCharacter");
  // Weapon-table ids 0-4 in equip slots 0-4; the hand shows the equipped one's class.
  s.equip = player->AddComponent<WeaponEquip>();
  s.equip->startSlot = 1;
  player->AddComponent<HeldWeaponLook>();
  GameObject* weapons = Object(w, "Weapons", player);
  for (int i = 0; i < kMenuWeapons; ++i) {
    auto* weapon = Object(w, "Weapon" + std::to_string(i), weapons)->AddComponent<ShooterWeapon>();
    weapon->catalogId = i;
    weapon->inMissionId = i;
  }
  // Stowed weapons: the pistol on the hip, the rifle and the shotgun across the back.
  GameObject* body = player->Find("Body");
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
  s.holsters = {pistol, rifle, shotgun};
}

void BuildCompanion(World& w, LoadoutStand& s) {
  // The pet stands on a crate, so it shows above the screen's bottom buttons.
  MeshPart(w, s.stand, "Crate", MeshShape::Box, {-0.85f, 0.2f, 0.45f}, {0.5f, 0.4f, 0.85f}, "Crate");
  GameObject* fox = Object(w, "Companion", s.stand);
  fox->transform.localPosition = {-0.85f, 0.4f, 0.45f};
  fox->transform.localRotation = Degrees(0, -65, 0);
  s.fox = fox;
  s.foxBody = MeshPart(w, fox, "Body", MeshShape::Capsule, {0, 0.38f, 0}, {0.26f, 0.7f, 0.26f}, "Cloth_Red");
  s.foxBody->gameObject().transform.localRotation = Degrees(90, 0, 0);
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
  s.foxAnimator = fox->AddComponent<Animator>();
  s.foxAnimator->SetController("LoadoutCompanion");
  fox->SetActive(false);
}

}  // namespace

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

LoadoutStand BuildLoadoutStand(World& w) {
  LoadoutStand s{};
  GameObject* stage = Object(w, "LoadoutStage");
  stage->transform.localPosition = kStandPosition;
  MeshPart(w, stage, "Floor", MeshShape::Cylinder, {0, -0.05f, 0}, {3.4f, 0.1f, 3.4f}, "Metal");
  MeshPart(w, stage, "Ground", MeshShape::Plane, {0, -0.11f, 0}, {60.f, 1.f, 60.f}, "Concrete");
  s.stand = Object(w, "Stand", stage);
  BuildMenuCharacter(w, s);
  BuildCompanion(w, s);

  // One rig for every store: the camera value moves it between the views (LoadoutCamera).
  GameObject* rig = Object(w, "CameraRig", stage);
  rig->transform.localPosition = kRigRest;
  rig->transform.localRotation = Degrees(0, 180, 0);
  s.rig = rig->AddComponent<Animator>();
  s.rig->SetController("LoadoutCamera");
  s.camera = Object(w, "Camera", rig)->AddComponent<Camera>();
  s.camera->fieldOfView = 55.f;
  // Off until the tabs open; then it is the main camera.
  s.camera->SetEnabled(false);
  return s;
}

}  // namespace tps::build
