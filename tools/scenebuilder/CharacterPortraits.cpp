#include "CharacterPortraits.h"

#include "CharacterParts.h"
#include "SceneBuilder.h"
#include "platform/render/Camera.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/SpriteCamera.h"
#include "stores/CharacterCatalog.h"

namespace tps::build {
namespace {

// Beyond every other camera's far plane, and each figure beyond the next one's narrow view.
constexpr glm::vec3 kStagePosition{2000.f, 0.f, 0.f};
constexpr float kFigureSpacing = 6.f;
constexpr int kPortraitPixels = 128;

}  // namespace

std::string PortraitSprite(int index) {
  return "portrait_" + std::to_string(index);
}

void BuildCharacterPortraits(World& w) {
  GameObject* stage = Object(w, "PortraitStage");
  stage->transform.localPosition = kStagePosition;
  const auto& characters = CharacterCatalog::Shared().characters();
  for (size_t i = 0; i < characters.size(); ++i) {
    const int index = static_cast<int>(i);
    GameObject* spot = Object(w, "Portrait" + std::to_string(index), stage);
    spot->transform.localPosition = {static_cast<float>(index) * kFigureSpacing, 0.f, 0.f};
    // The same figure the loadout stand and the mission dress: the character's head and body material.
    GameObject* figure = Object(w, "Figure", spot);
    DressedCharacter dressed = BuildDressedCharacter(w, figure, characters[i].bodyMaterial);
    for (size_t f = 0; f < dressed.faces.size(); ++f) dressed.faces[f]->SetActive(f == i);
    dressed.torso->GetComponent<SkinnedMeshRenderer>()->material = characters[i].bodyMaterial;
    for (const GameObjectRef& holster : dressed.holsters) holster->SetActive(false);

    // Head and shoulders, a little from the side.
    const glm::vec3 head = figure->Find("Body/Head")->transform.Position() - spot->transform.Position();
    GameObject* eye = Object(w, "Camera", spot);
    eye->transform.localPosition = head + glm::vec3(0.55f, 0.1f, 1.8f);
    eye->transform.localRotation = Degrees(3, 197, 0);
    auto* camera = eye->AddComponent<Camera>();
    camera->fieldOfView = 26.f;
    camera->farClip = 4.f;
    camera->isMain = false;
    camera->drawSky = false;
    camera->fogDensity = 0.f;
    camera->clearColor = {0.16f, 0.2f, 0.27f, 1.f};
    camera->SetEnabled(false);
    auto* picture = eye->AddComponent<SpriteCamera>();
    picture->spriteName = PortraitSprite(index);
    picture->size = kPortraitPixels;
  }
}

}  // namespace tps::build
