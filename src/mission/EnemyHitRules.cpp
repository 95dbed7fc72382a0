#include "mission/EnemyHitRules.h"

#include "core/links/ScreensManagerLink.h"
#include "kit/Health.h"
#include "kit/ShotHit.h"
#include "kit/ShotHitRules.h"
#include "mission/EnemyHeadshot.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/ui/CombatTextDisplay.h"

namespace tps {

void EnemyHitRules::Install() {
  ShotHitRules::Add("Enemy", &EnemyHitRules::OnEnemyHit);
  ShotHitRules::Add("CompanionAI", &EnemyHitRules::OnCompanionHit);
  ShotHitRules::Add("Headshot", &EnemyHitRules::OnHeadshotTagHit);
}

int EnemyHitRules::CombatTextType(int draw) {
  if (draw <= 1) return 2;
  if (draw <= 3) return 3;
  if (draw <= 5) return 1;
  return 4;
}

void EnemyHitRules::OnEnemyHit(const ShotHit& hit) {
  GameObject* struck = hit.object();
  int type = CombatTextType(Random::Range(0, 9));
  int number = Random::Range(10, 99);  // for show: the damage is the weapon's
  if (struck)
    if (CombatTextDisplay* overlay = FindObjectImplementing<CombatTextDisplay>())
      overlay->ShowCombatText(struck, static_cast<::tps::CombatTextType>(type), number);
  if (Health* own = hit.OwnHealth()) {
    hit.CopyIdentityTo(*own);
  } else if (struck && struck->GetComponent<EnemyHeadshot>()) {
    // The head has no health of its own; the body it belongs to must still learn who shot it, or a
    // kill by headshot would be credited to the last one who hit the body.
    if (Health* body = hit.health.Get()) hit.CopyIdentityTo(*body);
    if (ScreensManagerLink* screens = FindObjectImplementing<ScreensManagerLink>())
      screens->TriggerHeadshot();
  }
}

void EnemyHitRules::OnCompanionHit(const ShotHit& hit) {
  Health* target = hit.OwnHealth();
  if (!target) target = hit.health.Get();
  if (target) hit.CopyIdentityTo(*target);
}

void EnemyHitRules::OnHeadshotTagHit(const ShotHit&) {
  Log::Info("Yeaaaa!");
}

}  // namespace tps
