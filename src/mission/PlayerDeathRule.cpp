/*
 * Hooks into the kit's death handling to react when the player's own health runs out.
 */
#include "mission/PlayerDeathRule.h"

#include "core/MMStatsHolder.h"
#include "mission/MissionLinks.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/kit/Health.h"
#include "platform/kit/PlayerHealth.h"

namespace tps {

void PlayerDeathRule::Register() {
  Health::AddDeathRule("mission.playerDeath", &PlayerDeathRule::Apply);
}

void PlayerDeathRule::Apply(Health& health, GameObject& character) {
  PlayerHealth* player = character.GetComponentInChildren<PlayerHealth>(true);
  // The character must carry a PlayerHealth that watches this very Health; deaths of other
  // characters or of other Health parts are ignored.
  if (!player || player->Target() != &health || health.deathType == DeathType::Ragdoll) return;
  int mode = MMStatsHolder::Instance ? MMStatsHolder::Instance->selectedMode : 0;
  // Without a stats holder the mode counts as 0, solo. The flag keeps a repeated death from asking
  // for the screen twice.
  if (mode == 0 && !player->missionFailed) {
    player->missionFailed = true;
    MissionLinks::TriggerScreen(2, kFailedScreenDelay);
  }
  if (Animator* animator = character.GetComponentInChildren<Animator>()) animator->SetBool("isDead", true);
}

}  // namespace tps
