/*
 * Registers the caption marker with reflection, without fields or operations.
 */
#include "mission/AutoTyper.h"

#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(AutoTyper, Behaviour) {}

}  // namespace tps
