#pragma once

namespace tps {

/// The game's side of an enemy as its spawner reaches it (implemented by `TPS_EnemyHandlerScript`).
/// Found on the spawned copy with `FindImplementingIn<EnemyHandlerLink>(enemy)`.
class EnemyHandlerLink {
 public:
  /// The health the spawner rolled: the enemy's maximum, filled at once when it is already active.
  virtual void TakeSpawnHealth(int health) = 0;

 protected:
  ~EnemyHandlerLink() = default;
};

}  // namespace tps
