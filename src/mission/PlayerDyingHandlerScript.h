#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace tps {

/// On the player's death sequence: the death cue, the solo HUD extras hidden, and the mission-failed
/// screen at once from the sequence's animation event.
class PlayerDyingHandlerScript : public Behaviour {
  TPS_TYPE(PlayerDyingHandlerScript)
 public:
  /// The in-mission screens manager, found when created.
  Ref<Component> UIM;

  void Awake() override;
  void TriggerMissionFailedScreen();
  void HideOtherUI();
};

}  // namespace tps
