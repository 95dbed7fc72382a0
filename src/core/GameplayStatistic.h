#pragma once
#include "platform/core/Behaviour.h"

namespace tps {

/// Seeds the saved settings on the first run: every key gets its starting value and "v1.0" is written
/// last, so a run killed half-way seeds again next time. Lives in the first scene of the game.
class GameplayStatistic : public Behaviour {
  TPS_TYPE(GameplayStatistic)
 public:
  /// Set in the scene: every activation first wipes the whole store.
  bool isCleared = false;

  void OnEnable() override;
  /// The first-run reset; does nothing once "v1.0" is set.
  void Reset();
};

}  // namespace tps
