#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace tps {

class ScreensManagerLink;

/// On the player's death sequence: the death cue, the solo HUD extras and the shop and guns buttons
/// away (at every death: a team match puts the sequence away at the respawn), and (from its animation
/// events) the mission-failed screen and the rest of the HUD.
class PlayerDyingHandlerScript : public Behaviour {
  TPS_TYPE(PlayerDyingHandlerScript)
 public:
  /// The in-mission screens manager, found when created.
  Ref<Component> UIM;

  void Awake() override;
  void OnEnable() override;
  /// Solo missions only: the mission-failed screen at once.
  void TriggerMissionFailedScreen();
  void HideOtherUI();

 private:
  ScreensManagerLink* Screens() const;
};

}  // namespace tps
