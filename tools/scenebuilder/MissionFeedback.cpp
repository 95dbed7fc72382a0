#include "MissionFeedback.h"

#include "SceneBuilder.h"
#include "UiObjects.h"
#include "hud/DI_System.h"
#include "hud/DamageIndicator.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CombatTextOverlay.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

namespace tps::build {

void BuildDamageIndicators(World& world, GameObject* hud, GameObject* player, GameObject* camera) {
  // Round the crosshair, clear of the counters at the top and the controls at the bottom.
  GameObject* area = Box(world, hud, "DamageIndicators", {{0.5f, 0.5f}, {}, {640.f, 640.f}});
  GameObject* live = Fill(world, area, "Live");
  GameObject* original = Fill(world, area, "Template");
  original->AddComponent<CanvasGroup>()->alpha = 0.f;
  auto* arrow = original->AddComponent<Image>();
  arrow->sprite = {"hud_damage_arrow"};
  arrow->color = {0.95f, 0.15f, 0.1f, 1.f};
  arrow->raycastTarget = false;
  original->AddComponent<DamageIndicator>();
  original->SetActive(false);

  auto* system = area->AddComponent<DI_System>();
  system->indicatorTemplate = original;
  system->holder = live;
  system->camera = camera->GetComponent<Camera>();
  system->player = player;
}

void BuildCombatTextOverlay(World& world) {
  CanvasObject(world, "CombatText", 1)->AddComponent<CombatTextOverlay>();
}

}  // namespace tps::build
