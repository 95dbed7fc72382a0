/*
 * Exposes the completion counter and the operation that raises it to reflection by name.
 */
#include "StoreTestTutorial.h"

#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(StoreTestTutorial, Behaviour) {
  type.Field("completions", &StoreTestTutorial::completions);
  type.Operation("TriggerMissionTutorialComplete", &StoreTestTutorial::TriggerMissionTutorialComplete);
}

}  // namespace tps
