#pragma once
// An enemy as the mission tests need it: the spawner's health hand-off and the kill counting of the
// enemy death steps (count, counter, saved kills, removal 5 s later).
#include "core/links/EnemyHandlerLink.h"
#include "platform/core/Behaviour.h"

namespace tps {

class TPS_EnemyHandlerScriptStandIn : public Behaviour, public EnemyHandlerLink {
  TPS_TYPE(TPS_EnemyHandlerScriptStandIn)
 public:
  int health = 120;
  /// The template's enemy type, so scripts can tell which template a spawner chose.
  int kind = -1;

  void Awake() override;
  void TakeSpawnHealth(int rolled) override { health = rolled; }
};

}  // namespace tps
