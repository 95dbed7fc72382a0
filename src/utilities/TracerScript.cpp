#include "utilities/TracerScript.h"

#include "platform/core/World.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(TracerScript, Behaviour) {
  type.Field("despawnTime", &TracerScript::despawnTime);
}

void TracerScript::Start() {
  // A delayed destroy rather than a routine: a tracer switched off on the way is still removed.
  Destroy(&gameObject(), despawnTime);
}

}  // namespace tps
