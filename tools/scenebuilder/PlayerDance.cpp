/*
 * Wires the dance emote into a player and HUD that are already partly built, and places weapon
 * pick-ups in levels. The dance table feeds the handler's name and length lists, and the HUD
 * button calls "Play" on the player, where that handler sits beside the animation action it is
 * given. The player needs its "Hands" object, its handler script and the HUD its inventory panel
 * beforehand, because they are looked up here rather than made. The pick-up code is separate and
 * works from the level number alone to choose the weapon.
 */
#include "PlayerDance.h"

#include <glm/geometric.hpp>

#include "EnvGeometry.h"
#include "SceneBuilder.h"
#include "UiObjects.h"
#include "kit/WeaponEquip.h"
#include "mission/TPS_PlayerHandlerScript.h"
#include "platform/animation/Animator.h"
#include "platform/animation/GenericAnimationAction.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "team/PlayerDanceAnimationHandlerScript.h"
#include "utilities/TrafficVehicleRotatorScript.h"

namespace tps::build {

// Seconds are beats * 60 / bpm: 16 beats at 128 bpm make 7.5 s, and 12 beats at 124 make 5.8065 s.
// A changed clip or track needs its length worked out again.
const std::vector<DanceMove>& DanceMoves() {
  // Each clip is a whole number of beats of its track (128, 124, 132 and 120 bpm).
  static const std::vector<DanceMove> moves = {
      {"Dance1", 7.5f}, {"Dance2", 5.8065f}, {"Dance3", 9.0909f}, {"Dance4", 5.f}};
  return moves;
}

void BuildPlayerDance(World& world, GameObject* player, GameObject* hud) {
  // The player's animator ("MissionPlayer") holds the dance states; a dance crosses back through
  // "DanceEnd", which puts every bone back at rest for the states that pose nothing.
  auto* animator = player->GetComponent<Animator>();
  auto* action = player->AddComponent<GenericAnimationAction>();
  action->animator = animator;
  action->returnState = "DanceEnd";
  action->crossFade = 0.25f;
  action->startEvent = "DisableIK";
  action->endEvent = "ResetButtonStates";
  action->cancelEvent = "CancelDance";

  auto* dance = player->AddComponent<PlayerDanceAnimationHandlerScript>();
  dance->playerAnimator = animator;
  dance->danceAction = action;
  dance->shooterManager = player->Find("Hands")->GetComponent<WeaponEquip>();
  // Both lists grow together, so one index gives a state and its length.
  for (const DanceMove& move : DanceMoves()) {
    dance->animationsStatsName.emplace_back(move.state);
    dance->animationLength.push_back(move.seconds);
  }
  dance->playerHandlerScript = player;
  // The pet is optional; without one, foxAnim is left unset.
  if (GameObject* pet = player->GetComponent<TPS_PlayerHandlerScript>()->foxModel.Get())
    dance->foxAnim = pet->GetComponent<Animator>();
  dance->weaponslection = hud->Find("InventoryPanel");

  // Shown by the screens manager in solo missions only.
  Button* button = ButtonAt(world, hud, "Dance", "", {{0.f, 1.f}, {490.f, -85.f}, {110.f, 110.f}},
                            {{player, "Play", ""}}, colors::kAccent);
  button->gameObject().SetActive(false);
  GameObject* can =
      &Picture(world, &button->gameObject(), "CanDance", "icon_star", {{0.5f, 0.5f}, {}, {76.f, 76.f}})
           ->gameObject();
  Image* refused = Picture(world, &button->gameObject(), "RejectDance", "icon_lock",
                           {{0.5f, 0.5f}, {}, {76.f, 76.f}}, colors::kBad);
  // Both pictures share the same centre and size, so only the star starts active.
  refused->gameObject().SetActive(false);
  dance->btnDance = button->gameObject().GetComponent<Image>();
  dance->btnDanceStates = {can->GetComponent<Image>(), refused};
  dance->btnCanDance = can;
  dance->rejectDance = &refused->gameObject();
}

// True for levels 2, 9, 16, 23 and so on.
bool LevelHasWeaponPickUp(int levelIndex) {
  return levelIndex % 7 == 2;
}

void BuildWeaponPickUp(World& world, GameObject* level, int levelIndex, glm::vec3 start, glm::vec3 towards) {
  static const char* const kTags[] = {"Handgun", "Assault", "Shotgun"};
  // Levels 2, 9 and 16 give Handgun, Assault and Shotgun, and 23 starts again at Handgun.
  const char* tag = kTags[(levelIndex / 7) % 3];
  glm::vec3 way = towards - start;
  // Height is dropped so the offset stays level; a way under 0.1 long falls back to +z, since
  // normalising a zero vector is undefined.
  way.y = 0.f;
  // Ahead and a little to the right, where the camera behind the player's shoulder shows it.
  const glm::vec3 forward = glm::length(way) > 0.1f ? glm::normalize(way) : glm::vec3(0.f, 0.f, 1.f);
  // For forward +z this is +x, so a start at the origin puts the pick-up at (2, 0, 7).
  const glm::vec3 right(forward.z, 0.f, -forward.x);
  const glm::vec3 at = start + forward * 7.f + right * 2.f;

  GameObject* pickUp = Marker(world, level, "WeaponPickUp", at);
  pickUp->tag = tag;
  auto* zone = pickUp->AddComponent<BoxCollider>();
  zone->isTrigger = true;
  zone->size = {1.6f, 2.f, 1.6f};
  zone->center = {0.f, 1.f, 0.f};
  Decor(world, pickUp, "Ring", MeshShape::Cylinder, {0.f, 0.03f, 0.f}, {1.4f, 0.05f, 1.4f},
        {"Glow", {1.f, 0.8f, 0.3f, 1.f}}, false);
  // Scale and spin sit on this child, leaving the trigger box and ring unaffected.
  GameObject* model = Marker(world, pickUp, "Model", {0.f, 0.9f, 0.f});
  model->transform.localScale = glm::vec3(1.8f);  // larger than in the hands, to be seen from afar
  auto* turn = model->AddComponent<TrafficVehicleRotatorScript>();
  turn->rotations = {0.f, 1.5f, 0.f};  // degrees a frame
  // Comparing pointers is enough because tag was taken from kTags itself.
  const bool longGun = tag != kTags[0];
  const float length = longGun ? 0.9f : 0.35f;
  Decor(world, model, "Receiver", MeshShape::Box, {}, {0.09f, 0.16f, length}, {"Metal_Dark", {}});
  Decor(world, model, "Grip", MeshShape::Box, {0.f, -0.13f, -length * 0.25f}, {0.07f, 0.18f, 0.08f},
        {"Metal_Dark", {}});
  if (longGun)
    Decor(world, model, "Stock", MeshShape::Box, {0.f, -0.04f, -length * 0.55f}, {0.08f, 0.14f, 0.25f},
          {"Wood", {}});
}

}  // namespace tps::build
