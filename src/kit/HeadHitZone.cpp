/*
 * Registers the head marker type for reflection, with no fields.
 */
#include "kit/HeadHitZone.h"

#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(HeadHitZone, Behaviour) {}

}  // namespace tps
