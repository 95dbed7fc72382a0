/*
 * Hooks team play into the shared health, damage and HUD code through named callbacks. Install
 * registers them; from then on the filter can refuse a blow, the death rule credits a kill to a
 * roster place, and the respawn pair puts the player back after a delay. They keep no state of
 * their own: each looks up the match controller and returns when there is none, so they can stay
 * registered outside a match.
 */
#include "team/TeamMatchRules.h"

#include "audio/SoundHandlerScript.h"
#include "kit/Damage.h"
#include "kit/Health.h"
#include "kit/HealthDisplay.h"
#include "platform/core/World.h"
#include "platform/device/Random.h"
#include "team/DTMManagerScript.h"
#include "team/KillGuiHandler.h"
#include "team/PlayerCompanionHandlerScript.h"
#include "team/TDMKillCalcScipt.h"
#include "team/TDM_EnemyController.h"

namespace tps {
namespace {

// Bullet kinds as the weapons carry them: the player's and team B's, and team A's companions'.
constexpr int kKindPlayerOrBot = 1;
constexpr int kKindCompanion = 2;

// Either record may be null; that side's name is then empty and the line still shows.
void Feed(DTMManagerScript& match, const PlayerInfo* killer, const PlayerInfo* victim) {
  if (KillGuiHandler* feed = match.killFeed.Get())
    feed->ShowKIllSlide(killer ? killer->playerName : std::string(),
                        victim ? victim->playerName : std::string(), 0);
}

// An inactive label is only switched on here, so the point that makes it appear does not go
// through InCreaseDamagepoint.
void CountPlayerPoints(DTMManagerScript& match) {
  TDMKillCalcScipt* points = match.pointsLabel.Get();
  if (!points) return;
  if (points->gameObject().activeSelf())
    points->InCreaseDamagepoint();
  else
    points->gameObject().SetActive(true);
}

}  // namespace

void TeamMatchRules::Install() {
  // Last of the death rules, after the enemy death step that counts the kill and plays the death cue.
  Health::RemoveDeathRule(kCreditRule);
  Health::AddDeathRule(kCreditRule, &TeamMatchRules::OnDeath);
  Health::AddDamageFilter(kFriendlyFire, &TeamMatchRules::FilterDamage);
  HealthDisplay::AddRespawnCheck(kPlayerRespawn, &TeamMatchRules::CheckPlayerRespawn);
  HealthDisplay::AddRespawnAction(kPlayerRespawn, &TeamMatchRules::RespawnPlayer);
}

// The team A test comes first, so an object that met both tests would count as team A.
int TeamMatchRules::TeamOf(const GameObject& character) {
  if (character.CompareTag("Player") || character.GetComponent<PlayerCompanionHandlerScript>()) return 0;
  if (character.GetComponent<TDM_EnemyController>()) return 1;
  return -1;
}

// The component on the victim picks the side to credit; the kind and shooter stored on its health
// pick the killer. A character with neither component credits nobody.
void TeamMatchRules::OnDeath(Health& health, GameObject& character) {
  DTMManagerScript* match = DTMManagerScript::Instance.Get();
  if (!match) return;
  const int kind = health.shootByID;
  const int shooter = health.shooterID;
  if (auto* bot = character.GetComponent<TDM_EnemyController>()) {
    if (kind != kKindPlayerOrBot && kind != kKindCompanion) return;
    match->IncreamntInTeamAKillsCounter(shooter);
    if (kind == kKindPlayerOrBot) {
      const int draw = Random::Range(0, 5);
      if (draw == 2 || draw == 3)
        if (SoundHandlerScript* sound = SoundHandlerScript::Insatnce.Get()) sound->TriggerGivingHit();
    }
    // Record takes the team first, then the roster place: companion 2 killing bot 4 reads
    // Record(0, 2) and Record(1, 4).
    Feed(*match, match->Record(0, shooter), match->Record(1, bot->companionID));
    match->DoIncrementInTeamAKills();
    // With friendly fire refused, a kind 1 bullet that kills a bot is the player's.
    if (kind == kKindPlayerOrBot) CountPlayerPoints(*match);
  } else if (auto* companion = character.GetComponent<PlayerCompanionHandlerScript>()) {
    // Kind 2 comes from the companion's own side, so it earns team B nothing.
    if (kind != kKindPlayerOrBot) return;
    match->IncreamntInTeamBKillsCounter(shooter);
    Feed(*match, match->Record(1, shooter), match->Record(0, companion->companionID));
    match->DoIncrementInTeamBKills();
  }
}

// Only ever clears `allowed`, so a refusal already made by another filter stands.
void TeamMatchRules::FilterDamage(Health& victim, const Damage& damage, bool& allowed) {
  if (!DTMManagerScript::Instance) return;
  const int victimTeam = TeamOf(victim.gameObject());
  // Without this return, a victim and a shooter both outside the teams would compare as -1 and -1,
  // and the blow would be refused.
  if (victimTeam < 0) return;
  int shooterTeam = -1;
  if (GameObject* sender = damage.sender.Get()) {
    if (sender == &victim.gameObject()) return;  // one's own grenade still hurts
    shooterTeam = TeamOf(*sender);
  } else if (damage.shootByID == kKindCompanion) {
    shooterTeam = 0;  // a companion's rocket still flying after its shooter went
  }
  // A shooter that could not be placed is still -1, which never equals a victim's 0 or 1, so its
  // blow stands.
  if (shooterTeam == victimTeam) allowed = false;
}

void TeamMatchRules::CheckPlayerRespawn(HealthDisplay& hud, float displayed) {
  DTMManagerScript* match = DTMManagerScript::Instance.Get();
  // A shown health of 3 goes on, 3.1 returns. The two flags keep one spell of low health from
  // starting several respawns.
  if (!match || displayed > kRespawnBelow || hud.isRespawned || match->PuttingPlayerBack()) return;
  hud.isRespawned = true;
  hud.Invoke("CanReSpawned", kRespawnDelay);
  if (GameObject* panel = match->respawnCountDown.Get()) panel->SetActive(true);
}

void TeamMatchRules::RespawnPlayer(HealthDisplay&) {
  if (DTMManagerScript* match = DTMManagerScript::Instance.Get()) match->RespawnPlayer();
}

}  // namespace tps
