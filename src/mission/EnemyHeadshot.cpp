/*
 * Registers the shared hit rules on waking; they look for this component on the struck object.
 */
#include "mission/EnemyHeadshot.h"

#include "mission/EnemyHitRules.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(EnemyHeadshot, Behaviour) {}

void EnemyHeadshot::Awake() {
  EnemyHitRules::Install();
}

}  // namespace tps
