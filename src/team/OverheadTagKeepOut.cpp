/*
 * Registers the marker with reflection; it has no fields to expose.
 */
#include "team/OverheadTagKeepOut.h"

#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(OverheadTagKeepOut, Behaviour) {}

}  // namespace tps
