#pragma once
#include "platform/core/Behaviour.h"

namespace tps {

/// On an opposing bot of a team match: its place in team B's roster, and when its body is removed the
/// match controller spawns it again.
class TDM_EnemyController : public Behaviour {
  TPS_TYPE(TDM_EnemyController)
 public:
  /// This bot's place in the opposing roster.
  int companionID = 0;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace tps
