/*
 * Adds the combat feedback to a scene that already has its HUD, player and camera. The hit arrows
 * and the popup line both work from a template: one object is fully set up, switched off and
 * handed to its controller, which also gets the references it needs. The combat text needs
 * neither, only a canvas of its own with the overlay on it.
 */
#include "MissionFeedback.h"

#include "SceneBuilder.h"
#include "UiObjects.h"
#include "hud/DI_System.h"
#include "hud/DamageIndicator.h"
#include "hud/FloatingText.h"
#include "hud/FloatingTextController.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CombatTextOverlay.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"
#include "utilities/EventOnEnableScript.h"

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
  // The arrow's picture fills a 640 by 640 square in the middle of the screen; as a raycast target
  // it would catch touches and clicks meant for what lies under it.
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

void BuildFloatingPopups(World& world, GameObject* hud) {
  hud->tag = "MainCanvas";
  GameObject* holder = Object(world, "FloatingText", hud);
  auto* controller = holder->AddComponent<FloatingTextController>();
  // In the upper middle, under the counters and an enemy's health bar: clear of the aim and the controls.
  GameObject* popup = Box(world, holder, "Popup", {{0.5f, 1.f}, {0.f, -300.f}, {1300.f, 80.f}});
  Panel(world, popup, "Back", colors::kPanel, "ui_pill")->raycastTarget = false;
  Label* text = Text(world, popup, "Text", "", {{0.5f, 0.5f}, {}, {1260.f, 70.f}}, 40);
  text->color = colors::kGold;
  text->richText = false;
  auto* animator = popup->AddComponent<Animator>();
  animator->SetController("FloatingPopup");
  popup->AddComponent<FloatingText>()->animator = animator;
  popup->SetActive(false);
  controller->popupText = popup;
  // The controller finds the canvas as the scene starts.
  auto* start = holder->AddComponent<EventOnEnableScript>();
  // The three lists are read side by side: entry 0 of each together makes one call, Initialize on
  // the holder with an empty argument. They must keep the same length.
  start->onEnableTargets = {holder};
  start->onEnableOperations = {"Initialize"};
  start->onEnableArguments = {""};
}

}  // namespace tps::build
