/*
 * Registers UiBehaviour with the reflection system as an abstract type derived from Behaviour.
 */
#include "platform/ui/UiBehaviour.h"

#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT_ABSTRACT(UiBehaviour, Behaviour) {}

}  // namespace tps
