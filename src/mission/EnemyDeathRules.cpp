/*
 * Hooks two static callbacks into the kit's Health under fixed names. Both look for
 * TPS_EnemyHandlerScript on the character and do nothing without it. A death goes on to the
 * mission controller, the saved kill total and the sound handler, while damage only redraws the
 * bar and label which that component refers to.
 */
#include "mission/EnemyDeathRules.h"

#include <cmath>

#include "audio/SoundHandlerScript.h"
#include "core/SaveKeys.h"
#include "core/links/MissionControllerLink.h"
#include "kit/Health.h"
#include "mission/TPS_EnemyHandlerScript.h"
#include "platform/core/World.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace tps {

void EnemyDeathRules::Install() {
  Health::AddDeathRule(kDeathRule, &EnemyDeathRules::OnDeath);
  Health::AddDamageDisplay(kDamageDisplay, &EnemyDeathRules::OnDamage);
}

void EnemyDeathRules::OnDeath(Health&, GameObject& character) {
  auto* enemy = character.GetComponent<TPS_EnemyHandlerScript>();
  if (!enemy) return;  // the player's own death has rules of its own
  if (GameObject* canvas = enemy->hCanvas.Get()) canvas->SetActive(false);

  if (MissionControllerLink* controller = FindObjectImplementing<MissionControllerLink>())
    controller->CountEnemyKill();
  enemy->SetRandomSmoke();
  Prefs().SetInt(keys::kPlayerKills, Prefs().GetInt(keys::kPlayerKills) + 1);
  SoundHandlerScript* sound = SoundHandlerScript::Insatnce.Get();
  // The static reference can be empty, so the scene is searched next; with neither, the kill still
  // counts but no cue plays.
  if (!sound) sound = FindObjectOfType<SoundHandlerScript>(true);
  if (sound) sound->TriggerDieSFX();
  enemy->Invoke("DestroyPlayerAfterDeath", kBodyRemovalSeconds);
}

void EnemyDeathRules::OnDamage(Health& health, const Damage&) {
  auto* enemy = health.gameObject().GetComponent<TPS_EnemyHandlerScript>();
  if (!enemy) return;
  if (Image* bar = enemy->enemyHealthBar.Get()) bar->fillAmount = health.fraction();
  if (Label* label = enemy->healthPercentage.Get())
    label->text = PercentLabel(health.currentHealth, health.maxHealth);
}

std::string EnemyDeathRules::PercentLabel(int current, int maximum) {
  // The cast comes before the division: 45 / 120 in integers would give 0 instead of 37.5. A
  // maximum of zero or less gives 0% without dividing.
  double percent = maximum > 0 ? static_cast<double>(current) / maximum * 100.0 : 0.0;
  return "  " + std::to_string(std::lround(percent)) + "%";
}

}  // namespace tps
