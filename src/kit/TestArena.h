#pragma once
#include <cstdint>

#include "kit/AIDifficulty.h"
#include "kit/AIPlayerSkill.h"

namespace tps {

class ArenaReferee;
class World;

struct ArenaOptions {
  /// Side 0 ("CompanionAI" bots, and the player when `player`) and side 1 ("Enemy" bots).
  int teamA = 4;
  int teamB = 4;
  /// Side 0 has the AI-driven player ("Player") besides its bots.
  bool player = false;
  AIPlayerSkillLevel playerSkill = AIPlayerSkillLevel::Good;
  AIDifficultyLevel difficulty = AIDifficulty::kDefault;
  uint32_t seed = 1;
  /// The square floor's side, metres, and the cover boxes on it.
  float size = 40.f;
  int coverBoxes = 12;
  int botHealth = 100;
  int playerHealth = 500;
  /// The catalogue weapon every fighter carries (1: the Falcon AR).
  int weaponId = 1;
  /// Negative: the dead stay dead.
  float respawnDelay = 4.f;
  /// Part-built bodies (renderers only: they cost nothing headless but the objects).
  bool bodies = true;
};

/// A fighting ground built by code for tests and the arena bench: a floor walled round, cover boxes
/// (where they go depends on the seed), a navigation mesh, two spawn areas at the far ends and the
/// fighters of both sides with health, a weapon from the catalogue and AI, watched by an ArenaReferee.
/// Physics and navigation must run on the world (the app starts them; tests start them).
class TestArena {
 public:
  static ArenaReferee& Build(World& world, const ArenaOptions& options);
};

}  // namespace tps
