/*
 * Binds the probe's members to string names, so that code holding only a name can read, set or
 * call them. The fields are bound straight to their members, while the operations go through the
 * methods and work on those same members.
 */
#include "ScenarioTestProbe.h"

#include "platform/core/World.h"
#include "platform/reflect/Reflect.h"

namespace tps {

void ScenarioTestProbe::DestroyTarget() {
  Destroy(target.Get());
}

TPS_REFLECT(ScenarioTestProbe, Behaviour) {
  type.Field("count", &ScenarioTestProbe::count);
  type.Field("speed", &ScenarioTestProbe::speed);
  type.Field("flag", &ScenarioTestProbe::flag);
  type.Field("text", &ScenarioTestProbe::text);
  type.Field("offset", &ScenarioTestProbe::offset);
  type.Field("tint", &ScenarioTestProbe::tint);
  type.Field("target", &ScenarioTestProbe::target);
  type.Field("button", &ScenarioTestProbe::button);
  type.Field("screens", &ScenarioTestProbe::screens);
  type.Field("numbers", &ScenarioTestProbe::numbers);
  // Bound to a getter alone and computed at each read: with count at 3 it gives 6.
  type.Property("doubled", &ScenarioTestProbe::doubled);
  type.Operation("Add", &ScenarioTestProbe::Add);
  type.Operation("Sum", &ScenarioTestProbe::Sum);
  type.Operation("Link", &ScenarioTestProbe::Link);
  type.Operation("DestroyTarget", &ScenarioTestProbe::DestroyTarget);
  type.Operation("Throw", &ScenarioTestProbe::Throw);
}

}  // namespace tps
