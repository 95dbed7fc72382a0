/*
 * Turns deaths among the referee's fighters into kill lines and scores. Update compares each
 * fighter's dead flag with the one kept from the frame before, so a death is told once and a
 * respawn readies the fighter for the next.
 */
#include "kit/ArenaKillFeed.h"

#include "kit/ArenaReferee.h"
#include "kit/Health.h"
#include "platform/core/GameObject.h"
#include "platform/reflect/Reflect.h"
#include "platform/time/Time.h"

namespace tps {

TPS_REFLECT(ArenaKillFeed, Behaviour) {
  type.Property("playerKills", &ArenaKillFeed::playerKills);
  type.Property("playerDeaths", &ArenaKillFeed::playerDeaths);
}

void ArenaKillFeed::Update() {
  const ArenaReferee* referee = gameObject().GetComponent<ArenaReferee>();
  if (!referee) return;
  // Keeps the flags already there and starts fighters added later as alive.
  dead_.resize(static_cast<size_t>(referee->fighterCount()), false);
  for (int i = 0; i < referee->fighterCount(); ++i) {
    GameObject* fighter = referee->fighter(i);
    const Health* health = fighter ? fighter->GetComponent<Health>() : nullptr;
    bool dead = health && health->isDead;
    bool wasDead = dead_[static_cast<size_t>(i)];
    dead_[static_cast<size_t>(i)] = dead;
    if (!dead || wasDead) continue;
    const GameObject* killer = health->lastDamageTaken().sender.Get();
    bool byPlayer = killer && killer->CompareTag("Player");
    if (byPlayer) ++playerKills_;
    if (fighter->CompareTag("Player")) ++playerDeaths_;
    ++told_;
    // The other side scores whoever fired, so a death with no known killer counts too.
    ++sideKills_[referee->teamOf(i) == 0 ? 1 : 0];
    char line[256];
    // A line longer than 255 characters is cut to fit.
    std::snprintf(line, sizeof line, "kill %d at %.1f s: %s shot %s (side A %d, side B %d; the player %d)",
                  told_, Time::time(), killer ? killer->name.c_str() : "nobody", fighter->name.c_str(),
                  sideKills_[0], sideKills_[1], playerKills_);
    lastLine_ = line;
    if (out) {
      std::fprintf(out, "%s\n", line);
      std::fflush(out);
    }
  }
}

}  // namespace tps
