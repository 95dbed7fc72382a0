#include "HomeStand.h"

#include <cmath>

#include "AttractSet.h"
#include "CharacterParts.h"
#include "ContactShades.h"
#include "LoadoutStand.h"
#include "SceneBuilder.h"
#include "menu/HomeStage.h"
#include "menu/MMHandler.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"

namespace tps::build {
namespace {

// Between the first two enemies' posts, past their cover, so the camera looks over the stand into
// the yard where the walker goes round.
constexpr float kStandAngle = 22.5f;
constexpr float kStandRadius = 19.f;
constexpr float kPlinthHeight = 0.25f;

}  // namespace

void BuildHomeStand(MenuContext& menu) {
  World& w = menu.world;
  GameObject* attract = w.FindByPath("/Attract");
  GameObject* stage = Object(w, "HomeStand", attract);
  const float angle = glm::radians(kStandAngle);
  const glm::vec3 outward{std::sin(angle), 0.f, std::cos(angle)};
  stage->transform.localPosition = outward * kStandRadius;
  // The stage's +z points out of the yard: the figure faces the camera, the yard lies behind it.
  stage->transform.localRotation = Degrees(0, kStandAngle, 0);
  MeshPart(w, stage, "Plinth", MeshShape::Cylinder, {0, kPlinthHeight * 0.5f, 0}, {1.5f, kPlinthHeight, 1.5f},
           "Metal_Dark");
  // A lit band round the plinth, just below its top.
  MeshPart(w, stage, "Rim", MeshShape::Cylinder, {0, kPlinthHeight - 0.06f, 0}, {1.54f, 0.04f, 1.54f}, "Glow")
      ->color = {1.f, 0.62f, 0.2f, 1.f};

  ShadeWhereItStands(stage);
  StandCharacter figure = BuildStandCharacter(w, stage, "Figure");
  figure.player->transform.localPosition = {0, kPlinthHeight, 0};
  figure.player->transform.localRotation = Degrees(0, -20, 0);

  // A warm key light before the figure on the camera's right, the street's sun behind it.
  GameObject* key = Object(w, "KeyLight", stage);
  key->transform.localPosition = {-1.2f, 2.4f, 2.2f};
  auto* lamp = key->AddComponent<Light>();
  lamp->type = LightType::Point;
  lamp->color = {1.f, 0.93f, 0.82f, 1.f};
  lamp->intensity = 2.2f;
  lamp->range = 6.f;

  GameObject* eye = Object(w, "Camera", stage);
  eye->transform.localPosition = {0.f, 1.5f, 5.2f};
  auto* camera = eye->AddComponent<Camera>();
  camera->fieldOfView = 50.f;
  LookOverTheStreet(*camera);
  // Aimed left of the figure, so it stands on the right under the title, clear of the home buttons
  // and the tagline, and the yard fills the middle.
  eye->transform.LookAt(stage->transform.Position() + glm::vec3(0.f, 1.45f, 0.f) +
                        glm::vec3(std::cos(angle), 0.f, -std::sin(angle)) * 2.3f);
  camera->SetEnabled(false);

  auto* home = menu.hub->screen[0]->AddComponent<HomeStage>();
  home->camera = camera;
  home->faces = figure.dressed.faces;
  home->body = figure.dressed.torso;
  home->animator = figure.animator;
}

}  // namespace tps::build
