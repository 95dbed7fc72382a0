#pragma once
#include "platform/core/Behaviour.h"

namespace tps {

/// Marks an enemy's head collider (tagged "Enemy", no health of its own): a shot that strikes it is
/// a headshot.
class EnemyHeadshot : public Behaviour {
  TPS_TYPE(EnemyHeadshot)
 public:
  void Awake() override;
};

}  // namespace tps
