#include "LoadoutStand.h"

#include "CharacterParts.h"
#include "SceneBuilder.h"
#include "kit/HeldWeaponLook.h"
#include "kit/ShooterWeapon.h"
#include "kit/WeaponEquip.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"

namespace tps::build {
namespace {

void BuildMenuCharacter(World& w, LoadoutStand& s) {
  StandCharacter figure = BuildStandCharacter(w, s.stand, "MenuPlayer");
  // Turned a little, so the weapon in hand shows its side.
  figure.player->transform.localRotation = Degrees(0, 35, 0);
  s.player = figure.player;
  s.body = figure.dressed.torso;
  s.faces = figure.dressed.faces;
  s.holsters = figure.dressed.holsters;
  s.playerAnimator = figure.animator;
  s.equip = figure.equip;
}

void BuildCompanion(World& w, LoadoutStand& s) {
  // The pet stands on a crate, so it shows above the screen's bottom buttons.
  MeshPart(w, s.stand, "Crate", MeshShape::Box, kCrateTop - glm::vec3(0.f, 0.2f, 0.f), {0.5f, 0.4f, 0.85f},
           "Crate");
  GameObject* fox = nullptr;
  s.foxBody = BuildCompanionModel(w, fox, "Companion", s.stand);
  fox->transform.localPosition = kCrateTop;
  fox->transform.localRotation = Degrees(0, -65, 0);
  s.fox = fox;
  s.foxAnimator = fox->AddComponent<Animator>();
  s.foxAnimator->SetController("LoadoutCompanion");
  fox->SetActive(false);
}

}  // namespace

StandCharacter BuildStandCharacter(World& w, GameObject* parent, const std::string& name) {
  StandCharacter out{};
  out.player = Object(w, name, parent);
  out.dressed = BuildDressedCharacter(w, out.player, "Cloth_Blue");
  out.animator = out.player->AddComponent<Animator>();
  out.animator->SetController("LoadoutCharacter");
  // The menu's weapons in equip slots of their table ids; the hand shows the equipped one's class.
  out.equip = out.player->AddComponent<WeaponEquip>();
  out.equip->startSlot = 1;
  out.player->AddComponent<HeldWeaponLook>();
  GameObject* weapons = Object(w, "Weapons", out.player);
  for (int i = 0; i < kMenuWeapons; ++i) {
    auto* weapon = Object(w, "Weapon" + std::to_string(i), weapons)->AddComponent<ShooterWeapon>();
    weapon->catalogId = i;
    weapon->inMissionId = i;
  }
  return out;
}

LoadoutStand BuildLoadoutStand(World& w) {
  LoadoutStand s{};
  GameObject* stage = Object(w, "LoadoutStage");
  stage->transform.localPosition = kStandPosition;
  MeshPart(w, stage, "Floor", MeshShape::Cylinder, {0, -0.05f, 0}, {3.4f, 0.1f, 3.4f}, "Metal");
  MeshPart(w, stage, "Ground", MeshShape::Plane, {0, -0.11f, 0}, {60.f, 1.f, 60.f}, "Concrete");
  // A key light before the figure, above the camera's side: the menu's sun is behind it.
  GameObject* key = Object(w, "KeyLight", stage);
  key->transform.localPosition = {0.9f, 2.6f, 2.4f};
  auto* lamp = key->AddComponent<Light>();
  lamp->type = LightType::Point;
  lamp->color = {1.f, 0.95f, 0.88f, 1.f};
  lamp->intensity = 2.f;
  lamp->range = 7.f;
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
