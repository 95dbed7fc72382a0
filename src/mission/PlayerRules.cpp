/*
 * Hooks the player's rules into the kit. Install registers three static callbacks under fixed
 * names, and they act on the character or motor they are given. The death and reload callbacks
 * recognise the player by a PlayerHealth on the character or its children.
 */
#include "mission/PlayerRules.h"

#include "audio/SoundHandlerScript.h"
#include "core/MMStatsHolder.h"
#include "core/links/ScreenRequests.h"
#include "kit/CharacterMotor.h"
#include "kit/Health.h"
#include "kit/PlayerHealth.h"
#include "kit/ShooterWeapon.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"

namespace tps {

void PlayerRules::Install() {
  Health::AddDeathRule(kDeathRule, &PlayerRules::OnDeath);
  CharacterMotor::AddMovementHook(kRunButton, &PlayerRules::OnMovement);
  ShooterWeapon::AddReloadRule(kReloadVoice, &PlayerRules::OnReload);
}

void PlayerRules::OnReload(ShooterWeapon&, GameObject& character) {
  // Bots and companions reload in silence; the sound manager is absent in scenes opened without the menu.
  if (!character.GetComponentInChildren<PlayerHealth>(true)) return;
  if (SoundHandlerScript* sound = SoundHandlerScript::Insatnce.Get()) sound->TriggerReloadingVO();
}

int PlayerRules::SelectedMode() {
  MMStatsHolder* holder = MMStatsHolder::Instance.Get();
  return holder ? holder->selectedMode : 0;
}

void PlayerRules::OnDeath(Health& health, GameObject& character) {
  // The dying Health must also be the one this PlayerHealth targets, so another Health on the same
  // character does not count as the player's death.
  PlayerHealth* player = character.GetComponentInChildren<PlayerHealth>(true);
  // A pure ragdoll death is the kit's alone: no failed screen, no flag.
  if (!player || player->Target() != &health || health.deathType == DeathType::Ragdoll) return;
  // The flag is set along with the request, so a repeated call for the same player asks for no
  // second screen. Modes other than 0 get only the animation flag below.
  if (SelectedMode() == 0 && !player->missionFailed) {
    player->missionFailed = true;
    ScreenRequests::Trigger(MissionScreen::MissionFailed, kFailedScreenDelay);
  }
  if (Animator* animator = character.GetComponentInChildren<Animator>(true))
    animator->SetBool("isDead", true);
}

void PlayerRules::OnMovement(CharacterMotor& motor, glm::vec2 input) {
  GameObject* button = motor.btnRunObj.Get();
  if (!button) return;
  bool moving = input.x != 0.f || input.y != 0.f;
  // SetActive is called only on a change between moving and standing, not on every call.
  if (moving && !button->activeSelf()) {
    button->SetActive(true);
  } else if (!moving && button->activeSelf()) {
    button->SetActive(false);
  }
}

}  // namespace tps
