/*
 * Exposes the health bar's two references to the scene data and runs no logic.
 */
#include "hud/HeathBarControler.h"

#include "platform/reflect/Reflect.h"
#include "platform/ui/Image.h"

namespace tps {

TPS_REFLECT(HeathBarControler, Behaviour) {
  type.Field("healthCanvas", &HeathBarControler::healthCanvas)
      .Field("healthBar", &HeathBarControler::healthBar);
}

}  // namespace tps
