#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace tps {

class ArenaKillFeed;
class Health;
class Label;
class World;

/// The arena's HUD on a canvas of its own: a crosshair at the screen's centre, the player's health
/// (a HealthDisplay with a label and a bar), the kills of each side, the pause notice, and the touch
/// controls on a canvas beside it (shown with --touch or on touch screens).
class ArenaHud : public Behaviour {
  TPS_TYPE(ArenaHud)
 public:
  Ref<ArenaKillFeed> feed;
  Ref<Label> score;
  Ref<Label> paused;
  /// Shown while the player is dead, counting down to the respawn.
  Ref<Label> down;
  Ref<Health> player;

  /// Builds the HUD for the player's health and the feed's score.
  static ArenaHud& Build(World& world, Health& player, ArenaKillFeed& feed);
  /// Shows or hides the pause notice.
  void ShowPaused(bool shown);

  void Update() override;

 private:
  double diedAt_ = -1;
};

}  // namespace tps
