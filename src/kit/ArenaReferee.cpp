/*
 * Runs the life cycle of the fighters in an arena. Add records each one with its side and place,
 * and Update then takes it from alive to dead, off the field and back again, with diedAt as the
 * state: negative while alive, otherwise the time of death. Scores come only from the death counts
 * per side.
 */
#include "kit/ArenaReferee.h"

#include "kit/AIShooter.h"
#include "kit/AITargets.h"
#include "kit/Health.h"
#include "kit/ShooterWeapon.h"
#include "platform/reflect/Reflect.h"
#include "platform/time/Time.h"

namespace tps {

TPS_REFLECT(ArenaReferee, Behaviour) {
  type.Field("respawnDelay", &ArenaReferee::respawnDelay);
  type.Field("removeDelay", &ArenaReferee::removeDelay);
}

void ArenaReferee::Add(GameObject& fighter, int team) {
  Fighter f;
  f.object = &fighter;
  f.health = fighter.GetComponent<Health>();
  f.bot = fighter.GetComponent<AIShooter>();
  f.team = team == 0 ? 0 : 1;
  // The place is read now, so put the fighter at its spawn before adding it.
  f.spawn = fighter.transform.Position();
  f.facing = fighter.transform.Rotation();
  fighters_.push_back(f);
}

int ArenaReferee::kills(int team) const {
  return deaths_[team == 0 ? 1 : 0];
}

int ArenaReferee::deaths(int team) const {
  return deaths_[team == 0 ? 0 : 1];
}

int ArenaReferee::alive(int team) const {
  int n = 0;
  for (const Fighter& f : fighters_)
    if (f.team == team && f.diedAt < 0 && f.object) ++n;
  return n;
}

double ArenaReferee::stuckSeconds() const {
  double sum = 0;
  for (const Fighter& f : fighters_)
    if (AIShooter* bot = f.bot.Get()) sum += bot->stuckWatch().stuckSeconds();
  return sum;
}

void ArenaReferee::Respawn(Fighter& f) {
  GameObject* g = f.object.Get();
  f.diedAt = -1;
  f.removed = false;
  g->transform.SetPosition(f.spawn);
  g->transform.SetRotation(f.facing);
  g->SetActive(true);
  if (Health* health = f.health.Get()) health->ResetHealth();
  if (auto* gun = g->GetComponentInChildren<ShooterWeapon>()) {
    gun->CancelReload();
    gun->ammoInMagazine = gun->magazineSize;
  }
  // The lists kept for this frame may lack the returned fighter; dropping them lets bots find it
  // at once.
  AITargets::Forget();
}

void ArenaReferee::Update() {
  double now = Time::time();
  float dt = Time::deltaTime();
  for (Fighter& f : fighters_) {
    GameObject* g = f.object.Get();
    if (!g) continue;
    // A death is counted only on this step from alive to dead, so a body lying there is not
    // counted again.
    if (f.diedAt < 0) {
      Health* health = f.health.Get();
      if (health && health->isDead) {
        f.diedAt = now;
        ++deaths_[f.team];
      } else if (f.bot && g->activeInHierarchy()) {
        botSeconds_ += dt;
      }
      continue;
    }
    // With the default delays, a fighter that dies at 10.0 s leaves the field at 11.5 and returns
    // at 14.0.
    if (!f.removed && now - f.diedAt >= removeDelay) {
      f.removed = true;
      g->SetActive(false);
    }
    // Does not depend on the removal, so a respawn delay shorter than the remove delay brings the
    // fighter back without it ever leaving.
    if (respawnDelay >= 0.f && now - f.diedAt >= respawnDelay) Respawn(f);
  }
}

}  // namespace tps
