#pragma once
#include "kit/Health.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace tps {

/// The player's health operations the game calls: the refill of a respawn and the death of a fall.
/// Both go through the current-health rule, so a refill brings a dead player back and a fall runs the
/// death event and rules.
class PlayerHealth : public Behaviour {
  TPS_TYPE(PlayerHealth)
 public:
  /// None: the Health on this object or a parent.
  Ref<Health> health;
  int refillValue = 500;
  /// Kept for the game's solo death rule: the mission-failed screen has been asked for.
  bool missionFailed = false;

  /// Current health to `refillValue`; logs "Respawned Player".
  void RefillPlayerHealth();
  /// Current health to 0.
  void DeadPlayerOnFall();
  /// The health acted on, or null.
  Health* Target();
};

}  // namespace tps
